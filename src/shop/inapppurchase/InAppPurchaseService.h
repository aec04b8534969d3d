#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "src/data/LoginPack.h"

namespace Orvik {
class StoreItemModel;
namespace Repository {
class AgeLimitationRepository;
class IStoreRepository;
class InventoryRepository;
class TitleDataRepository;
}  // namespace Repository
namespace RemoteAPI {
class BackendStoreAPI;
}
}  // namespace Orvik

namespace Orvik::InAppPurchase {

// The backend-facing steps around a real-money purchase: the month's spending in the age record,
// the count of a stocked product, and the login packs the player holds.
class InAppPurchaseService {
public:
    InAppPurchaseService(std::shared_ptr<Repository::InventoryRepository> inventoryRepository,
                         std::shared_ptr<Repository::IStoreRepository> storeRepository,
                         std::shared_ptr<Repository::TitleDataRepository> titleDataRepository,
                         std::shared_ptr<Repository::AgeLimitationRepository> ageLimitationRepository,
                         std::shared_ptr<RemoteAPI::BackendStoreAPI> storeAPI);

    const std::map<std::string, std::uint32_t>& EmptyPrices() const { return emptyPrices_; }

    // Adds the item's "RM" price to the month's sum; an item the catalog lacks, one without an "RM"
    // price, or no age record fail before anything is written.
    Platform::Async::Task<> IncrementPurchaseAmount(std::string itemId);
    Platform::Async::Task<> RecordPurchaseOfStockedItem(std::string stockId);
    // At most one pack: the deeds of the product's "LoginPack" content the player holds.
    Platform::Async::Task<std::vector<SharedModels::LoginPack>> GetLoginPacks(std::shared_ptr<const StoreItemModel> product);

private:
    std::shared_ptr<Repository::InventoryRepository> inventoryRepository_;
    std::shared_ptr<Repository::IStoreRepository> storeRepository_;
    std::shared_ptr<Repository::TitleDataRepository> titleDataRepository_;
    std::shared_ptr<Repository::AgeLimitationRepository> ageLimitationRepository_;
    std::shared_ptr<RemoteAPI::BackendStoreAPI> storeAPI_;
    const std::map<std::string, std::uint32_t> emptyPrices_;
};

}  // namespace Orvik::InAppPurchase
