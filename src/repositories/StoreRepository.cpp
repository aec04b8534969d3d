/*
 * Answers store, catalog and drop table requests by forwarding them to the matching backend API.
 * GetStore is the exception: it takes over error reporting from the call and turns client API
 * failures into null. GetActiveStoreIds instead picks its ids out of the title data.
 */
#include "src/repositories/StoreRepository.h"

#include "platform/backend/protocol/BackendErrorCode.h"
#include "platform/core/Debug.h"
#include "src/models/ActiveStore.h"
#include "src/remoteapi/APIExceptions.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/repositories/RepositoryContext.h"
#include "src/repositories/TitleDataValues.h"

namespace Orvik::Repository {

StoreRepository::StoreRepository(std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI,
                                 std::shared_ptr<RemoteAPI::BackendCatalogAPI> catalogAPI,
                                 std::shared_ptr<RemoteAPI::BackendStoreAPI> storeAPI,
                                 std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI)
    : inventoryAPI_(std::move(inventoryAPI)),
      catalogAPI_(std::move(catalogAPI)),
      storeAPI_(std::move(storeAPI)),
      titleDataAPI_(std::move(titleDataAPI)) {}

Platform::Async::Task<std::shared_ptr<const StoreRepository::StoreItems>> StoreRepository::GetPrimaryStore(
    std::string storeId) {
    return GetStore(PrimaryCatalogVersion, std::move(storeId));
}

Platform::Async::Task<std::shared_ptr<const StoreRepository::StoreItems>> StoreRepository::GetStore(
    std::string catalogVersion, std::string storeId) {
    // Reported here, not by the call: a missing store is an answer, not an error to show.
    auto context = RepositoryContext::Create();
    context.ErrorHandlingEnabled = false;
    std::optional<Platform::Backend::BackendError> failure;
    try {
        auto pending = storeAPI_->GetStoreItems(context, std::move(catalogVersion), std::move(storeId));
        // Awaited inside the try on purpose: handing the task back unawaited would let its
        // exception pass this catch.
        co_return co_await pending;
    } catch (const RemoteAPI::ClientAPIException& e) {
        // Only ClientAPIException is held back; other exceptions go on to the caller. Past the
        // try, `failure` is therefore set, because success has already returned.
        failure = e.Error;
    }
    if (failure->Error == Platform::Backend::BackendErrorCode::StoreNotFound) {
        Platform::Core::Debug::LogError(failure->ErrorMessage);
    } else {
        // The context switched off the call's own handling, so without this line the failure would
        // go unreported.
        RemoteAPI::BackendAPI::HandleError(*failure);
    }
    co_return nullptr;
}

// Title data without "StoreIds" gives an empty list, not a failure. Otherwise the ids keep the
// order in which they are stored.
Platform::Async::Task<std::vector<std::string>> StoreRepository::GetActiveStoreIds() {
    auto pending = titleDataAPI_->GetTitleData(RepositoryContext::Create());
    auto titleData = co_await pending;
    std::vector<std::string> ids;
    if (auto text = TitleDataValues::Find(*titleData, "StoreIds")) {
        for (const auto& store : TitleDataValues::Parse<std::vector<ActiveStore>>(*text)) ids.push_back(store.StoreId);
    }
    co_return ids;
}

Platform::Async::Task<std::shared_ptr<const StoreRepository::Catalog>> StoreRepository::GetCatalog(
    std::string catalogVersion) {
    return catalogAPI_->GetCatalog(std::move(catalogVersion));
}

// Unlike GetCatalog, this call passes a context, created anew for each request.
Platform::Async::Task<std::shared_ptr<const StoreRepository::DropTable>> StoreRepository::GetDropTableLineup(
    std::string itemId) {
    return catalogAPI_->GetDropTableLineup(RepositoryContext::Create(), std::move(itemId));
}

}  // namespace Orvik::Repository
