#pragma once
#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "src/data/LastBattleResult.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"

namespace Orvik::Repository {

// The last battle's result (read-only "LastBattleResult") and the results settled late
// ("LastBattleLazyResult").
class LastBattleResultRepository {
public:
    explicit LastBattleResultRepository(std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI)
        : userReadOnlyDataAPI_(std::move(userReadOnlyDataAPI)) {}

    Platform::Async::Task<SharedModels::LastBattleResult> Get();
    // The next Get reads the backend again (a result not yet caught up with the battle just played).
    void ClearCache();
    Platform::Async::Task<std::vector<SharedModels::LastBattleResult>> GetLazyResult();

private:
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI_;
};

}  // namespace Orvik::Repository
