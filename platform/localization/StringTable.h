#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/localization/StringFormatter.h"

namespace Platform::Localization {

// The texts of one table in one locale, loaded from the built-in resource
// "Localization/<table>_<locale>" holding {"entries": {"Key": "text", ...}}.
class StringTable {
public:
    StringTable(std::string tableCollectionName, std::string localeIdentifier,
                std::map<std::string, std::string> entries);

    // Null when the resource is missing; throws LocalizationException when it is not a table.
    static std::shared_ptr<const StringTable> Load(const std::string& tableCollectionName,
                                                   const std::string& localeIdentifier);

    const std::string& TableCollectionName() const { return tableCollectionName_; }
    const std::string& LocaleIdentifier() const { return localeIdentifier_; }
    const std::map<std::string, std::string>& Entries() const { return entries_; }

    // The raw text of an entry, null when absent.
    const std::string* GetEntry(const std::string& key) const;
    // The entry's text with its placeholders filled. Throws LocalizationException when the key is
    // absent and FormattingException (naming table and key) when the text cannot be filled.
    std::string GetLocalizedString(const std::string& key, const FormatArguments& arguments = {}) const;

private:
    std::string tableCollectionName_;
    std::string localeIdentifier_;
    std::map<std::string, std::string> entries_;
};

}  // namespace Platform::Localization
