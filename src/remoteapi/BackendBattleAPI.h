#pragma once
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "src/data/BattleResult.h"
#include "src/data/PlayerRecord.h"
#include "src/data/StartBattlePlayerData.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ExecuteAzureCloudScriptResult.h"

namespace Orvik::RemoteAPI {

// The host's reports around a battle; the caller judges the Status.
class BackendBattleAPI {
public:
    Platform::Async::Task<ExecuteAzureCloudScriptResult> StartBattleAsync(
        APIContext context, std::string queueName, std::string matchId, std::string stageId,
        std::vector<SharedModels::StartBattlePlayerData> startBattlePlayers) const;
    // The result and the records' enumerations travel by value name.
    Platform::Async::Task<ExecuteAzureCloudScriptResult> FinishBattleAsync(
        APIContext context, std::string queueName, std::string matchId, std::string stageId,
        SharedModels::BattleResult battleResult, std::vector<SharedModels::PlayerRecord> playerRecords) const;
};

}  // namespace Orvik::RemoteAPI
