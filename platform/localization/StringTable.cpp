/*
 * Loads one table's texts for one locale and produces finished strings from them. Load validates
 * the JSON and keeps the usable entries; GetLocalizedString then finds the raw text and runs it
 * through StringFormatter with the table's own locale. Placeholders are therefore checked when a
 * text is requested, not when the table loads.
 */
#include "platform/localization/StringTable.h"

#include "platform/core/Debug.h"
#include "platform/localization/LocalizationException.h"
#include "platform/resources/ResourcesJson.h"

namespace Platform::Localization {

StringTable::StringTable(std::string tableCollectionName, std::string localeIdentifier,
                         std::map<std::string, std::string> entries)
    : tableCollectionName_(std::move(tableCollectionName)),
      localeIdentifier_(std::move(localeIdentifier)),
      entries_(std::move(entries)) {}

std::shared_ptr<const StringTable> StringTable::Load(const std::string& tableCollectionName,
                                                     const std::string& localeIdentifier) {
    std::string resource = "Localization/" + tableCollectionName + "_" + localeIdentifier;
    auto json = Resources::LoadJson(resource);
    // Null is left for the caller to interpret, whereas a document without an "entries" object
    // throws here.
    if (json.is_null()) return nullptr;
    auto entries = json.is_object() ? json.find("entries") : json.end();
    if (!json.is_object() || entries == json.end() || !entries->is_object())
        throw LocalizationException("string table resource " + resource + " has no \"entries\" object");
    std::map<std::string, std::string> texts;
    for (auto it = entries->begin(); it != entries->end(); ++it) {
        // One bad entry should not take the whole table down; it reads as missing.
        if (!it->is_string()) {
            Core::Debug::LogWarning("[Localization] Entry '" + it.key() + "' of " + resource + " is not a text");
            continue;
        }
        texts.emplace(it.key(), it->get<std::string>());
    }
    return std::make_shared<StringTable>(tableCollectionName, localeIdentifier, std::move(texts));
}

// The pointer refers into the table's own map, so it must not outlive the table. An entry with an
// empty text gives a non-null pointer, which keeps it distinct from a missing one.
const std::string* StringTable::GetEntry(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

std::string StringTable::GetLocalizedString(const std::string& key, const FormatArguments& arguments) const {
    const std::string* text = GetEntry(key);
    if (!text)
        throw LocalizationException("no entry '" + key + "' in string table '" + tableCollectionName_ +
                                    "' for locale '" + localeIdentifier_ + "'");
    // The formatter knows only the text, so its error is rethrown with the entry, table and locale
    // added. The type stays FormattingException, letting callers still tell a bad text from a
    // missing key.
    try {
        return StringFormatter::Format(*text, arguments, localeIdentifier_);
    } catch (const FormattingException& e) {
        throw FormattingException("entry '" + key + "' of string table '" + tableCollectionName_ +
                                  "' (" + localeIdentifier_ + "): " + e.what());
    }
}

}  // namespace Platform::Localization
