/*
 * Reads per-locale asset tables from JSON resources and answers lookups from entry names to asset
 * keys. A lookup by table name takes the selected locale from LocalizationSettings, fetches or
 * loads the matching table, then searches it for the entry. Loaded tables are immutable and
 * shared, so a caller may keep one after the database is cleared.
 */
#include "platform/localization/AssetTable.h"

#include "platform/core/Debug.h"
#include "platform/localization/LocalizationException.h"
#include "platform/localization/LocalizationSettings.h"
#include "platform/resources/ResourcesJson.h"

namespace Platform::Localization {

AssetTable::AssetTable(std::string tableCollectionName, std::string localeIdentifier, std::map<std::string, std::string> assets)
    : tableCollectionName_(std::move(tableCollectionName)),
      localeIdentifier_(std::move(localeIdentifier)),
      assets_(std::move(assets)) {}

std::shared_ptr<const AssetTable> AssetTable::Load(const std::string& tableCollectionName, const std::string& localeIdentifier) {
    const std::string resource = "Localization/" + tableCollectionName + "_" + localeIdentifier;
    auto json = Resources::LoadJson(resource);
    // A null document means there is no table and is reported by return value; a document of the
    // wrong shape throws below.
    if (json.is_null()) return nullptr;
    auto assets = json.is_object() ? json.find("assets") : json.end();
    if (!json.is_object() || assets == json.end() || !assets->is_object())
        throw LocalizationException("asset table resource " + resource + " has no \"assets\" object");
    std::map<std::string, std::string> keys;
    for (auto it = assets->begin(); it != assets->end(); ++it) {
        // A skipped entry costs only itself: the rest of the table loads, and asking for that
        // entry later throws as if it were absent.
        if (!it->is_string() || it->get<std::string>().empty()) {
            Core::Debug::LogWarning("[Localization] Asset entry '" + it.key() + "' of " + resource + " is not an asset key");
            continue;
        }
        keys.emplace(it.key(), it->get<std::string>());
    }
    return std::make_shared<AssetTable>(tableCollectionName, localeIdentifier, std::move(keys));
}

const std::string& AssetTable::GetAssetKey(const std::string& key) const {
    auto it = assets_.find(key);
    if (it == assets_.end())
        throw LocalizationException("no entry '" + key + "' in asset table '" + tableCollectionName_ + "' for locale '" +
                                    localeIdentifier_ + "'");
    return it->second;
}

std::shared_ptr<const AssetTable> LocalizedAssetDatabase::GetTable(const std::string& tableName) const {
    return GetTable(tableName, LocalizationSettings::SelectedLocale().Identifier);
}

std::shared_ptr<const AssetTable> LocalizedAssetDatabase::GetTable(const std::string& tableName,
                                                                   const std::string& localeIdentifier) const {
    auto key = std::make_pair(tableName, localeIdentifier);
    // The locale is part of the cache key, so ("Icons", "ja") and ("Icons", "en") are held side by
    // side and switching back needs no reload.
    if (auto it = tables_.find(key); it != tables_.end()) return it->second;
    auto table = AssetTable::Load(tableName, localeIdentifier);
    // Thrown before anything is cached, so a failed lookup is tried again in full next time.
    if (!table) throw LocalizationException("no asset table '" + tableName + "' for locale '" + localeIdentifier + "'");
    tables_.emplace(std::move(key), table);
    return table;
}

std::string LocalizedAssetDatabase::GetAssetKey(const std::string& tableName, const std::string& key) const {
    if (tableName.empty() || key.empty()) throw LocalizationException("an empty asset table reference");
    // The key is returned as a copy, so it does not depend on the table staying loaded.
    return GetTable(tableName)->GetAssetKey(key);
}

void LocalizedAssetDatabase::Clear() { tables_.clear(); }

}  // namespace Platform::Localization
