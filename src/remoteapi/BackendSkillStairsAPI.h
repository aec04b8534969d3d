#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/async/Task.h"
#include "src/data/CharacterId.h"
#include "src/data/SkillStairsStatus.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ExecuteAzureCloudScriptResult.h"

namespace Orvik::RemoteAPI {

class BackendSkillStairsAPI {
public:
    // "GrowthSkillStairs": the level the skill is to reach (1 when first learned).
    static Platform::Async::Task<ExecuteAzureCloudScriptResult> Growth(APIContext context, std::string characterId,
                                                                       std::string skillId, std::int32_t level);
    // "ResetSkillStairs"; the backend takes the price.
    static Platform::Async::Task<ExecuteAzureCloudScriptResult> Reset(APIContext context, std::string characterId);
    // Every character's stairs of that player; empty when it has none.
    static Platform::Async::Task<std::unordered_map<CharacterId, SharedModel::SkillStairsStatus>> GetStatus(
        APIContext apiContext, std::string playerId);
};

}  // namespace Orvik::RemoteAPI
