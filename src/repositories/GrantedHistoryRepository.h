/*
 * Ties the shared read-only list repository to granted history records and their data key; reading
 * the list is left to the base class.
 */
#pragma once
#include <memory>

#include "src/data/GrantedHistory.h"
#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/repositories/ReadOnlyListRepository.h"

namespace Orvik::Repository {

// The history of granted items (read-only "GrantedHistories").
class GrantedHistoryRepository : public ReadOnlyListRepository<SharedModels::GrantedHistory> {
public:
    // The key is fixed here, so a caller supplies only the API.
    explicit GrantedHistoryRepository(std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI)
        : ReadOnlyListRepository(std::move(userReadOnlyDataAPI), RemoteAPI::BackendUserReadOnlyDataKey::GrantedHistory) {}
};

}  // namespace Orvik::Repository
