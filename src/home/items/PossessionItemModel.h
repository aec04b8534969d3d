#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "src/ui/WidgetRepositories.h"

namespace Orvik::Home {

// One row of the item list.
class PossessionItemModel {
public:
    enum class PossessionItemType : std::int32_t {
        Item = 0,     // a portable item, shown from its id
        General = 1,  // shown through the store catalog
    };

    PossessionItemType Type = PossessionItemType::Item;
    std::string ItemId;
    std::int32_t Count = 0;
    // For General rows only.
    std::shared_ptr<UI::IStoreCatalogReader> Repository;
    std::shared_ptr<UI::ICatalogItemModelFactory> Factory;
};

}  // namespace Orvik::Home
