/*
 * Names the record type and the read-only key for the history of opened presents; fetching and
 * parsing are left to the list base class.
 */
#pragma once
#include <memory>

#include "src/data/GrantedHistory.h"
#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/repositories/ReadOnlyListRepository.h"

namespace Orvik::Repository {

// The history of opened presents (read-only "PresentBoxHistories").
class PresentBoxHistoryRepository : public ReadOnlyListRepository<SharedModels::GrantedHistory> {
public:
    // The key is passed as a view that the base keeps, so it has to refer to text that outlives
    // this repository.
    explicit PresentBoxHistoryRepository(std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI)
        : ReadOnlyListRepository(std::move(userReadOnlyDataAPI), RemoteAPI::BackendUserReadOnlyDataKey::PresentBoxHistory) {}
};

}  // namespace Orvik::Repository
