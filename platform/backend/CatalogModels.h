#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/AuthenticationContext.h"

namespace Platform::Backend {

using CurrencyAmounts = std::map<std::string, std::uint32_t>;  // currency code to amount

struct CatalogItemConsumableInfo {
    std::optional<std::uint32_t> UsageCount;
};

struct CatalogItemBundleInfo {
    std::optional<std::vector<std::string>> BundledItems;
    std::optional<std::vector<std::string>> BundledResultTables;
    std::optional<CurrencyAmounts> BundledVirtualCurrencies;
};

struct CatalogItemContainerInfo {
    std::optional<std::vector<std::string>> ItemContents;
    std::string KeyItemId;
    std::optional<std::vector<std::string>> ResultTableContents;
    std::optional<CurrencyAmounts> VirtualCurrencyContents;
};

struct CatalogItem {
    std::string ItemId;
    std::string ItemClass;
    std::string CatalogVersion;
    std::string DisplayName;
    std::string Description;
    CurrencyAmounts VirtualCurrencyPrices;  // "RM" is the real-money price
    std::optional<std::string> CustomData;  // JSON text
    std::optional<CatalogItemConsumableInfo> Consumable;
    std::optional<CatalogItemBundleInfo> Bundle;
    std::optional<CatalogItemContainerInfo> Container;
};

struct GetCatalogItemsRequest : AuthenticatedRequest {
    std::string CatalogVersion;  // empty: the title's default catalog
};

struct GetCatalogItemsResult {
    std::vector<CatalogItem> Catalog;  // in catalog order
};

struct StoreItem {
    std::string ItemId;
    CurrencyAmounts VirtualCurrencyPrices;  // the store's own prices
    std::optional<std::string> CustomData;  // JSON text
};

struct StoreMarketingModel {
    std::string DisplayName;
    std::string Description;
};

struct GetStoreItemsRequest : AuthenticatedRequest {
    std::string StoreId;
    std::string CatalogVersion;  // empty: the title's default catalog
};

struct GetStoreItemsResult {
    std::string CatalogVersion;
    std::string StoreId;
    std::vector<StoreItem> Store;
    std::optional<StoreMarketingModel> MarketingData;
};

// One line of a drop table: an item, or another table to draw from, with its weight.
enum class ResultTableNodeType { ItemId, TableId };

struct ResultTableNode {
    ResultTableNodeType ResultItemType = ResultTableNodeType::ItemId;
    std::string ResultItem;
    std::int32_t Weight = 0;
};

struct ItemInstance {
    std::string ItemId;
    std::string ItemInstanceId;
    std::string ItemClass;
    std::string CatalogVersion;
    std::string DisplayName;
    std::optional<DateTime> PurchaseDate;
    std::optional<DateTime> Expiration;
    std::optional<std::int32_t> RemainingUses;
    std::optional<std::map<std::string, std::string>> CustomData;
};

struct GetUserInventoryRequest : AuthenticatedRequest {};

struct GetUserInventoryResult {
    std::vector<ItemInstance> Inventory;
    std::map<std::string, std::int32_t> VirtualCurrency;  // code to balance; "TS" is "FS" + "PS"
};

}  // namespace Platform::Backend
