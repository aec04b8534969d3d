/*
 * Adds a store's offer to a catalog item and answers price questions by currency code. Prices are
 * copied from the store item, while the catalog item, the master record and the contents go to the
 * base class. The named price checks all end in GetPrice().
 */
#include "src/models/StoreItemModel.h"

#include "src/models/CurrencyType.h"

namespace Orvik {

// A missing platform is stored as "", so it can no longer be told from one given as "".
StoreItemModel::StoreItemModel(const Platform::Backend::StoreItem& storeItem,
                               const Platform::Backend::CatalogItem& catalogItem,
                               std::shared_ptr<const MasterData::IdentifiedMasterData> masterData,
                               std::optional<SharedModels::EventSchedule> schedule,
                               std::optional<SharedModels::StoreItemStock> stock, std::optional<std::string> platform,
                               std::optional<Items> contents)
    : CatalogItemModel(catalogItem, std::move(masterData), std::move(contents)),
      virtualCurrencyPrices_(storeItem.VirtualCurrencyPrices),
      schedule_(std::move(schedule)),
      stock_(std::move(stock)),
      platform_(platform ? std::move(*platform) : std::string()) {}

std::uint32_t StoreItemModel::GetPrice(std::string_view code) const {
    const auto price = virtualCurrencyPrices_.find(std::string(code));
    // A listed price of 0 and a missing code give the same answer.
    return price == virtualCurrencyPrices_.end() ? 0 : price->second;
}

bool StoreItemModel::HasGoldPrice() const { return HasPrice(CurrencyType::InGame); }
bool StoreItemModel::HasPaidStonePrice() const { return HasPrice(CurrencyType::Paid); }
// Looks up the Total code alone; a price under the Paid code is neither added nor used instead.
bool StoreItemModel::HasStonePrice() const { return HasPrice(CurrencyType::Total); }
bool StoreItemModel::HasReducedCrystalPrice() const { return HasPrice(CurrencyType::Redeem); }

}  // namespace Orvik
