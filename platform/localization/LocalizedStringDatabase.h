#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/localization/StringFormatter.h"
#include "platform/localization/StringTable.h"

namespace Platform::Localization {

// Looks texts up by table and key in the selected locale, loading each table once per locale.
// Every lookup throws LocalizationException for a missing table or key and FormattingException
// for a text whose placeholders cannot be filled.
class LocalizedStringDatabase {
public:
    std::shared_ptr<const StringTable> GetTable(const std::string& tableName) const;
    std::shared_ptr<const StringTable> GetTable(const std::string& tableName, const std::string& localeIdentifier) const;

    std::string GetLocalizedString(const std::string& tableName, const std::string& key) const;
    std::string GetLocalizedString(const std::string& tableName, const std::string& key,
                                   const NamedArguments& arguments) const;
    std::string GetLocalizedString(const std::string& tableName, const std::string& key,
                                   const std::vector<std::string>& positional) const;
    std::string GetLocalizedString(const std::string& tableName, const std::string& key,
                                   const FormatArguments& arguments) const;

    // Forgets the loaded tables; the next lookup reads them again.
    void Clear();

private:
    mutable std::map<std::pair<std::string, std::string>, std::shared_ptr<const StringTable>> tables_;
};

}  // namespace Platform::Localization
