/*
 * Serves a player's items and currency balances from one shared inventory snapshot. Both getters
 * go through Cached, which calls Fetch when no snapshot is held and stores the answer; Clear drops
 * it for the listed game events. The coroutines use members after waiting, so the object must
 * outlive their tasks.
 */
#include "src/remoteapi/BackendInventoryAPI.h"

#include "platform/backend/BackendClientAPI.h"
#include "src/remoteapi/BackendAPI.h"

namespace Orvik::RemoteAPI {

Platform::Async::Task<std::shared_ptr<const BackendInventoryAPI::Inventory>> BackendInventoryAPI::Cached(
    APIContext context) {
    // Calls that overlap while nothing is held each send a read, as the cache is filled after the
    // wait.
    if (!cache_) {
        auto pending = Fetch(std::move(context));
        auto inventory = co_await pending;
        cache_ = std::make_shared<const Inventory>(std::move(inventory));
    }
    co_return cache_;
}

Platform::Async::Task<std::vector<Platform::Backend::ItemInstance>> BackendInventoryAPI::GetInventory(
    APIContext context) {
    auto pending = Cached(std::move(context));
    auto inventory = co_await pending;
    // Copies the list, because the snapshot is const and shared with later callers.
    co_return inventory->Inventory;
}

Platform::Async::Task<std::map<std::string, std::int32_t>> BackendInventoryAPI::GetVirtualCurrency(APIContext context) {
    auto pending = Cached(std::move(context));
    auto inventory = co_await pending;
    co_return inventory->VirtualCurrency;
}

Platform::Async::Task<BackendInventoryAPI::Inventory> BackendInventoryAPI::Fetch(APIContext context) const {
    auto pending = BackendAPI::Call<Inventory>(context, [](const Platform::Backend::AuthenticationContext& auth) {
        Platform::Backend::GetUserInventoryRequest request;
        request.AuthenticationContext = auth;
        return Platform::Backend::BackendClientAPI::GetUserInventory(std::move(request));
    });
    auto result = co_await pending;
    // The move is needed: a member of a local is not moved implicitly, so the inventory would be
    // copied.
    co_return std::move(result.Result);
}

void BackendInventoryAPI::Clear(ApiCacheClearType apiCacheClearType) {
    switch (apiCacheClearType) {
        // These five share one reset, so items and balances go together and cannot come from
        // different reads.
        case ApiCacheClearType::Purchased:
        case ApiCacheClearType::Lottery:
        case ApiCacheClearType::AchievementReceived:
        case ApiCacheClearType::RewardReceived:
        case ApiCacheClearType::BattleStarted: cache_.reset(); break;
        default: break;
    }
}

}  // namespace Orvik::RemoteAPI
