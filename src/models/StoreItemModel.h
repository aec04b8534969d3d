#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/CatalogModels.h"
#include "src/data/EventSchedule.h"
#include "src/data/StoreItemCustomData.h"
#include "src/models/CatalogItemModel.h"

namespace Orvik {

// A catalog item as one store offers it: the store's own prices, its sale schedule, the player's
// remaining stock and the platform it is offered for. A store item has no drop tables.
class StoreItemModel : public CatalogItemModel {
public:
    StoreItemModel(const Platform::Backend::StoreItem& storeItem, const Platform::Backend::CatalogItem& catalogItem,
                   std::shared_ptr<const MasterData::IdentifiedMasterData> masterData,
                   std::optional<SharedModels::EventSchedule> schedule, std::optional<SharedModels::StoreItemStock> stock,
                   std::optional<std::string> platform, std::optional<Items> contents = std::nullopt);

    const Platform::Backend::CurrencyAmounts& VirtualCurrencyPrices() const { return virtualCurrencyPrices_; }
    const std::optional<SharedModels::EventSchedule>& Schedule() const { return schedule_; }
    const std::optional<SharedModels::StoreItemStock>& Stock() const { return stock_; }
    // "" when the store names none.
    const std::string& Platform() const { return platform_; }

    // 0 without a price in that currency.
    std::uint32_t GetPrice(std::string_view code) const;
    // A price of 0 is no price.
    bool HasPrice(std::string_view code) const { return GetPrice(code) != 0; }
    bool HasGoldPrice() const;
    bool HasPaidStonePrice() const;
    bool HasStonePrice() const;
    bool HasReducedCrystalPrice() const;
    bool HasSchedule() const { return schedule_.has_value(); }
    bool StockControlled() const { return stock_.has_value(); }

private:
    Platform::Backend::CurrencyAmounts virtualCurrencyPrices_;
    std::optional<SharedModels::EventSchedule> schedule_;
    std::optional<SharedModels::StoreItemStock> stock_;
    std::string platform_;
};

}  // namespace Orvik
