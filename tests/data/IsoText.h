#pragma once

#include <optional>
#include <string>

#include "src/data/DateTime.h"

// Times written as ISO text in tests, and read back the same way.
namespace Orvik::SharedModels::IsoText {

inline DateTime At(const char* text) { return ParseIsoDateTime(text); }
inline std::string Iso(DateTime value) { return FormatIsoDateTime(value); }
inline std::string Iso(std::optional<DateTime> value) { return value ? FormatIsoDateTime(*value) : "none"; }

}  // namespace Orvik::SharedModels::IsoText
