#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "src/data/DateTime.h"
#include "src/models/CatalogItemModel.h"
#include "src/models/VirtualCurrencyType.h"

namespace Orvik::Shop {

// One row of the present box's history: an item (with its catalog model) or a currency amount.
struct PresentBoxHistoryModel {
    std::shared_ptr<const CatalogItemModel> CatalogItem;  // none for a currency row
    VirtualCurrencyType CurrencyType{std::string()};
    std::int32_t Amount = 0;
    std::string Message;
    DateTimeOffset ReceivedAt;  // in local time

    std::string DisplayName() const { return CatalogItem ? CatalogItem->DisplayName() : std::string(); }
};

}  // namespace Orvik::Shop
