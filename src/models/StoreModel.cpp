/*
 * Copies the id and the marketing texts out of the backend result; the items come ready-made from
 * the caller, not from the result.
 */
#include "src/models/StoreModel.h"

namespace Orvik {

StoreModel::StoreModel(const Platform::Backend::GetStoreItemsResult& store,
                       std::vector<std::shared_ptr<const StoreItemModel>> storeItems)
    : id_(store.StoreId), storeItems_(std::move(storeItems)) {
    if (store.MarketingData) {
        description_ = store.MarketingData->Description;
        displayName_ = store.MarketingData->DisplayName;
    }
}

}  // namespace Orvik
