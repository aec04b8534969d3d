#pragma once
#include <map>
#include <memory>
#include <string>

namespace Platform::Localization {

// The assets of one asset table in one locale: entry key -> the asset's addressable key (address
// or GUID, "GUID[sub-object]" for a sprite of an atlas). Loaded from the built-in resource
// "Localization/<table>_<locale>" holding {"assets": {"Key": "address", ...}}.
class AssetTable {
public:
    AssetTable(std::string tableCollectionName, std::string localeIdentifier, std::map<std::string, std::string> assets);

    // Null when the resource is missing; throws LocalizationException when it is not an asset table.
    static std::shared_ptr<const AssetTable> Load(const std::string& tableCollectionName, const std::string& localeIdentifier);

    const std::string& TableCollectionName() const { return tableCollectionName_; }
    const std::string& LocaleIdentifier() const { return localeIdentifier_; }
    const std::map<std::string, std::string>& Assets() const { return assets_; }
    // The asset key of an entry; throws LocalizationException when the table lacks it.
    const std::string& GetAssetKey(const std::string& key) const;

private:
    std::string tableCollectionName_;
    std::string localeIdentifier_;
    std::map<std::string, std::string> assets_;
};

// Asset tables by name in the selected locale, each loaded once per locale. Lookups throw
// LocalizationException for a missing table or entry.
class LocalizedAssetDatabase {
public:
    std::shared_ptr<const AssetTable> GetTable(const std::string& tableName) const;
    std::shared_ptr<const AssetTable> GetTable(const std::string& tableName, const std::string& localeIdentifier) const;
    std::string GetAssetKey(const std::string& tableName, const std::string& key) const;
    void Clear();

private:
    mutable std::map<std::pair<std::string, std::string>, std::shared_ptr<const AssetTable>> tables_;
};

}  // namespace Platform::Localization
