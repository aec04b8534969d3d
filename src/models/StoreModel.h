/*
 * Holds one store's id, optional texts and items, with no way to change them through its methods
 * after construction.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/CatalogModels.h"
#include "src/models/StoreItemModel.h"

namespace Orvik {

// A backend store with its items in store order.
class StoreModel {
public:
    // The order of `storeItems` is kept as passed; nothing here sorts it or compares it with
    // `store`.
    StoreModel(const Platform::Backend::GetStoreItemsResult& store,
               std::vector<std::shared_ptr<const StoreItemModel>> storeItems);

    const std::string& Id() const { return id_; }
    // Absent without marketing data.
    const std::optional<std::string>& Description() const { return description_; }
    const std::optional<std::string>& DisplayName() const { return displayName_; }
    const std::vector<std::shared_ptr<const StoreItemModel>>& StoreItems() const { return storeItems_; }

private:
    std::string id_;
    std::optional<std::string> description_;
    std::optional<std::string> displayName_;
    // Shared ownership, so an item taken from the list can outlive this model.
    std::vector<std::shared_ptr<const StoreItemModel>> storeItems_;
};

}  // namespace Orvik
