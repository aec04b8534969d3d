/*
 * Raises or resets a character's skill levels through cloud scripts and reads the stored levels
 * from the player's read-only data. Growth and Reset return the raw script result and keep nothing
 * here, so their effect is seen by calling GetStatus afterwards.
 */
#include "src/remoteapi/BackendSkillStairsAPI.h"

#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/remoteapi/CloudFunctionArguments.h"
#include "src/remoteapi/SkillStatusMap.h"

namespace Orvik::RemoteAPI {

Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendSkillStairsAPI::Growth(APIContext context,
                                                                                  std::string characterId,
                                                                                  std::string skillId,
                                                                                  std::int32_t level) {
    CloudFunctionArguments args;
    // Level is the target, not a step: going from 2 to 3 sends 3, and sending 1 would ask for the
    // first level.
    args.Text("CharacterId", characterId).Text("SkillId", skillId).Int("Level", level);
    return BackendAPI::ExecuteAzureCloudScript(std::move(context), "GrowthSkillStairs", args.Dump());
}

Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendSkillStairsAPI::Reset(APIContext context,
                                                                                 std::string characterId) {
    CloudFunctionArguments args;
    // No skill id is sent, so the request names the character as a whole.
    args.Text("CharacterId", characterId);
    return BackendAPI::ExecuteAzureCloudScript(std::move(context), "ResetSkillStairs", args.Dump());
}

Platform::Async::Task<std::unordered_map<CharacterId, SharedModel::SkillStairsStatus>> BackendSkillStairsAPI::GetStatus(
    APIContext apiContext, std::string playerId) {
    // The template type and the data key must match, since the key picks the stored text and the
    // type decides how it is read.
    return SkillStatusMap<SharedModel::SkillStairsStatus>::Read(std::move(apiContext), std::move(playerId),
                                                                std::string(BackendUserReadOnlyDataKey::SkillStairsStatus));
}

}  // namespace Orvik::RemoteAPI
