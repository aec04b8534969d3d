/*
 * Finds the string table for a name and locale, loading it on first use, and leaves the entry
 * lookup and formatting to that table. The GetLocalizedString overloads differ only in how they
 * turn their arguments into the one list form the table accepts.
 */
#include "platform/localization/LocalizedStringDatabase.h"

#include "platform/localization/LocalizationException.h"
#include "platform/localization/LocalizationSettings.h"

namespace Platform::Localization {

std::shared_ptr<const StringTable> LocalizedStringDatabase::GetTable(const std::string& tableName) const {
    return GetTable(tableName, LocalizationSettings::SelectedLocale().Identifier);
}

std::shared_ptr<const StringTable> LocalizedStringDatabase::GetTable(const std::string& tableName,
                                                                     const std::string& localeIdentifier) const {
    auto key = std::make_pair(tableName, localeIdentifier);
    if (auto it = tables_.find(key); it != tables_.end()) return it->second;
    auto table = StringTable::Load(tableName, localeIdentifier);
    // A missing table is not remembered, so each further request for it reads the resource again.
    if (!table)
        throw LocalizationException("no string table '" + tableName + "' for locale '" + localeIdentifier + "'");
    tables_.emplace(std::move(key), table);
    return table;
}

std::string LocalizedStringDatabase::GetLocalizedString(const std::string& tableName, const std::string& key) const {
    // Passes an empty argument list, but the text is still formatted: doubled braces collapse and
    // a placeholder throws.
    return GetTable(tableName)->GetLocalizedString(key);
}

std::string LocalizedStringDatabase::GetLocalizedString(const std::string& tableName, const std::string& key,
                                                        const NamedArguments& arguments) const {
    // The whole map becomes a single list element, so it serves named placeholders and not "{0}".
    return GetTable(tableName)->GetLocalizedString(key, FormatArguments{arguments});
}

std::string LocalizedStringDatabase::GetLocalizedString(const std::string& tableName, const std::string& key,
                                                        const std::vector<std::string>& positional) const {
    // Each string becomes its own element in the same order, so positional[1] fills "{1}".
    return GetTable(tableName)->GetLocalizedString(key, FormatArguments(positional.begin(), positional.end()));
}

std::string LocalizedStringDatabase::GetLocalizedString(const std::string& tableName, const std::string& key,
                                                        const FormatArguments& arguments) const {
    return GetTable(tableName)->GetLocalizedString(key, arguments);
}

void LocalizedStringDatabase::Clear() { tables_.clear(); }

}  // namespace Platform::Localization
