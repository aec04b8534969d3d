/*
 * Writes a character's equipped skills through a cloud script and reads slot status back from the
 * player's read-only data. Equip does not update any local copy, so a caller wanting the new state
 * must call GetStatus again.
 */
#include "src/remoteapi/BackendSkillSlotAPI.h"

#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/remoteapi/CloudFunctionArguments.h"
#include "src/remoteapi/SkillStatusMap.h"

namespace Orvik::RemoteAPI {

Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendSkillSlotAPI::Equip(APIContext context,
                                                                               std::string characterId,
                                                                               std::vector<std::string> skillIds) {
    CloudFunctionArguments args;
    // List position is the slot, so empty strings must stay: with "a", "", "b", dropping the
    // middle one would move "b" from the third slot to the second.
    args.Text("CharacterId", characterId).TextList("SkillIds", skillIds);
    return BackendAPI::ExecuteAzureCloudScript(std::move(context), "EquipSkills", args.Dump());
}

Platform::Async::Task<std::unordered_map<CharacterId, SharedModel::SkillSlotStatus>> BackendSkillSlotAPI::GetStatus(
    APIContext apiContext, std::string playerId) {
    return SkillStatusMap<SharedModel::SkillSlotStatus>::Read(std::move(apiContext), std::move(playerId),
                                                              std::string(BackendUserReadOnlyDataKey::SkillSlotStatus));
}

}  // namespace Orvik::RemoteAPI
