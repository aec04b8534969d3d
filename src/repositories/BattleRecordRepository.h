#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "src/data/BattleRecord.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"

namespace Orvik::Repository {

// The player's battle records (read-only "BattleRecords"), in stored order.
class BattleRecordRepository {
public:
    explicit BattleRecordRepository(std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI)
        : userReadOnlyDataAPI_(std::move(userReadOnlyDataAPI)) {}

    const std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI>& UserReadOnlyDataAPI() const { return userReadOnlyDataAPI_; }

    Platform::Async::Task<std::vector<SharedModels::BattleRecord>> GetAll();
    // The first record of that match, or none.
    Platform::Async::Task<std::optional<SharedModels::BattleRecord>> Get(std::string matchId);

private:
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI_;
};

}  // namespace Orvik::Repository
