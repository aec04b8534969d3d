/*
 * Reads the player's stock status records by handing the backend API, the caller's context and one
 * fixed key to ReadOnlyDataReader, which returns the whole list as a task.
 */
#include "src/repositories/StoreItemStockStatusRepository.h"

#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/repositories/ReadOnlyDataReader.h"

namespace Orvik::Repository {

Platform::Async::Task<std::vector<SharedModels::StoreItemStockStatus>> StoreItemStockStatusRepository::GetAll(
    RemoteAPI::APIContext context) {
    return ReadOnlyDataReader::Read<std::vector<SharedModels::StoreItemStockStatus>>(
        userReadOnlyDataAPI_, std::move(context), RemoteAPI::BackendUserReadOnlyDataKey::StoreItemStockStatus);
}

}  // namespace Orvik::Repository
