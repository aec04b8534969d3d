#include "src/remoteapi/BackendAchievementAPI.h"

#include <stdexcept>

#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/CloudFunctionArguments.h"

namespace Orvik::RemoteAPI {

Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendAchievementAPI::UpdateAchievement(
    APIContext context) const {
    return BackendAPI::ExecuteAzureCloudScript(std::move(context), "UpdateAchievement");
}

Platform::Async::Task<SharedModels::GrantedItemsResponse> BackendAchievementAPI::ReceiveAchievementRewards(
    APIContext context, std::vector<std::tuple<std::string, std::string, std::string>> targets) const {
    std::vector<CloudFunctionArguments> rewards;
    for (const auto& [achievementId, rewardId, statisticsName] : targets) {
        CloudFunctionArguments reward;
        reward.Text("AchievementId", achievementId).Text("RewardId", rewardId).Text("StatisticsName", statisticsName);
        rewards.push_back(std::move(reward));
    }
    CloudFunctionArguments args;
    args.ObjectList("Rewards", rewards);
    auto pending = BackendAPI::ExecuteAzureCloudScript(std::move(context), "ReceiveAchievementRewards", args.Dump());
    auto result = co_await pending;
    if (result.Status == "error") throw std::runtime_error(result.ErrorDetail);
    co_return Json::Parse<SharedModels::GrantedItemsResponse>(result.Result);
}

}  // namespace Orvik::RemoteAPI
