#pragma once
#include <memory>
#include <optional>
#include <string>

#include "src/data/DateTime.h"
#include "src/models/CatalogItemModel.h"

namespace Orvik::Shop {

// One present as its row shows it.
struct PresentBoxItemModel {
    std::string ItemId;
    std::string InstanceId;  // sent to open it
    std::optional<std::string> Title;
    std::optional<std::string> Message;
    DateTimeOffset ReceivedAt;  // when it was put into the box
    std::optional<DateTimeOffset> ExpiredAt;
    bool Received = false;
    std::shared_ptr<const CatalogItemModel> CatalogItem;

    std::string DisplayName() const { return CatalogItem ? CatalogItem->DisplayName() : std::string(); }
};

}  // namespace Orvik::Shop
