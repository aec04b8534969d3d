#include "src/remoteapi/BackendBattlePassAPI.h"

#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/CloudFunctionArguments.h"

namespace Orvik::RemoteAPI {

Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendBattlePassAPI::InitializeBattlePass(
    APIContext context, std::string battlePassId) const {
    CloudFunctionArguments args;
    args.Text("BattlePassId", battlePassId);
    return BackendAPI::ExecuteAzureCloudScript(std::move(context), "InitializeBattlePass", args.Dump());
}

Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendBattlePassAPI::ReceiveBattlePassRewards(
    APIContext context, std::string battlePassId, std::int32_t battlePassLevel) const {
    CloudFunctionArguments args;
    args.Text("BattlePassId", battlePassId).Int("Level", battlePassLevel);
    return BackendAPI::ExecuteAzureCloudScript(std::move(context), "ReceiveBattlePassRewards", args.Dump());
}

Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendBattlePassAPI::PurchaseBattlePassLevel(APIContext context, std::string battlePassId,
    std::int32_t fromLv, std::int32_t toLv, std::string currencyType, std::int32_t price) const {
    CloudFunctionArguments args;
    args.Text("BattlePassId", battlePassId)
        .Int("FromLevel", fromLv)
        .Int("ToLevel", toLv)
        .Text("CurrencyType", currencyType)
        .Int("Price", price);
    return BackendAPI::ExecuteAzureCloudScript(std::move(context), "PurchaseBattlePassLevel", args.Dump());
}

}  // namespace Orvik::RemoteAPI
