/*
 * Ties the shared read-only list repository to one record type and one data key; reading the list
 * is left to the base class.
 */
#pragma once
#include <memory>

#include "src/data/ConsumedHistory.h"
#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/repositories/ReadOnlyListRepository.h"

namespace Orvik::Repository {

// The history of consumed items (read-only "ConsumedHistories").
class ConsumedHistoryRepository : public ReadOnlyListRepository<SharedModels::ConsumedHistory> {
public:
    // The key is fixed here, so a caller supplies only the API to read through.
    explicit ConsumedHistoryRepository(std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI)
        : ReadOnlyListRepository(std::move(userReadOnlyDataAPI), RemoteAPI::BackendUserReadOnlyDataKey::ConsumedHistory) {}
};

}  // namespace Orvik::Repository
