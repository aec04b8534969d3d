#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "platform/async/Task.h"
#include "src/data/GrantedItemsResponse.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ExecuteAzureCloudScriptResult.h"

namespace Orvik::RemoteAPI {

class BackendAchievementAPI {
public:
    // "UpdateAchievement", no argument.
    Platform::Async::Task<ExecuteAzureCloudScriptResult> UpdateAchievement(APIContext context) const;
    // Each target is (achievement id, reward id, statistics name). A Status of "error" fails with
    // its ErrorDetail; any other reads Result.
    Platform::Async::Task<SharedModels::GrantedItemsResponse> ReceiveAchievementRewards(
        APIContext context, std::vector<std::tuple<std::string, std::string, std::string>> targets) const;
};

}  // namespace Orvik::RemoteAPI
