#include "src/remoteapi/BackendBattleAPI.h"

#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/CloudFunctionArguments.h"

namespace Orvik::RemoteAPI {

Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendBattleAPI::StartBattleAsync(
    APIContext context, std::string queueName, std::string matchId, std::string stageId,
    std::vector<SharedModels::StartBattlePlayerData> startBattlePlayers) const {
    CloudFunctionArguments args;
    args.Text("QueueName", queueName)
        .Text("MatchId", matchId)
        .Text("StageId", stageId)
        .Record("Players", startBattlePlayers);
    return BackendAPI::ExecuteAzureCloudScript(std::move(context), "StartBattle", args.Dump());
}

Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendBattleAPI::FinishBattleAsync(
    APIContext context, std::string queueName, std::string matchId, std::string stageId,
    SharedModels::BattleResult battleResult, std::vector<SharedModels::PlayerRecord> playerRecords) const {
    CloudFunctionArguments args;
    args.Text("QueueName", queueName)
        .Text("MatchId", matchId)
        .Text("StageId", stageId)
        .Record("BattleResult", battleResult)
        .Record("PlayerRecords", playerRecords);
    return BackendAPI::ExecuteAzureCloudScript(std::move(context), "FinishBattle", args.Dump());
}

}  // namespace Orvik::RemoteAPI
