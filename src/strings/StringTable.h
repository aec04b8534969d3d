#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/localization/LocalizedString.h"
#include "platform/localization/StringFormatter.h"
#include "src/strings/StringTableKey.h"

namespace Orvik {

// The shell's user messages by key: each StringTableKey name maps to an entry of the localisation
// tables. The application context holds one instance (loaded from StringTable::DefaultResource).
class StringTable {
public:
    static constexpr std::string_view DefaultResource = "Localization/StringTable";
    static constexpr std::string_view UndefinedText = "【UNDEFINED】";

    StringTable() = default;
    explicit StringTable(std::map<std::string, Platform::Localization::LocalizedString> map) : map_(std::move(map)) {}

    // Reads an asset {"map": {"Error": {"table": "Messages", "entry": "Error"}, ...}}; throws
    // std::runtime_error when it is missing and Json::ReadError when it is malformed.
    static std::shared_ptr<StringTable> Load(const std::string& resourcePath = std::string(DefaultResource));

    bool HasKey(StringTableKey key) const;
    // Null when the key has no entry.
    Platform::Localization::LocalizedString* Get(StringTableKey key);
    const Platform::Localization::LocalizedString* Get(StringTableKey key) const;

    // The key's text in the selected locale, filled from `arguments` ("{Price}"); "【UNDEFINED】"
    // for a key without entry, "【ERROR】" for a broken reference. The arguments are stored on the
    // entry until the next lookup of that key replaces them.
    std::string GetLocalized(StringTableKey key);
    std::string GetLocalized(StringTableKey key, const Platform::Localization::NamedArguments& arguments);

    // Puts an empty reference under the key, replacing any entry (an authoring aid).
    void AddKey(StringTableKey key);

    const std::map<std::string, Platform::Localization::LocalizedString>& Map() const { return map_; }

private:
    std::string Lookup(StringTableKey key, Platform::Localization::FormatArguments arguments);

    std::map<std::string, Platform::Localization::LocalizedString> map_;
};

}  // namespace Orvik
