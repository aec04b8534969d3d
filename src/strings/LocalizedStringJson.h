#pragma once
// How settings assets hold a reference to a localised entry: {"table": "Messages", "entry": "Error"}.
// Declared in the localisation namespace so that the JSON layer finds it for member fields.
#include "platform/localization/LocalizedString.h"
#include "src/data/JsonFwd.h"

namespace Platform::Localization {

// null or an absent member gives an empty reference, which safe lookups show as "【ERROR】".
void ReadJson(const Orvik::Json::Reader& in, LocalizedString& value);

// The table and entry of such a reference (empty for null), for other kinds of localised references.
void ReadTableEntry(const Orvik::Json::Reader& in, std::string& table, std::string& entry);

}  // namespace Platform::Localization
