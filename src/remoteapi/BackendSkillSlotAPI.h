#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/async/Task.h"
#include "src/data/CharacterId.h"
#include "src/data/SkillSlotStatus.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ExecuteAzureCloudScriptResult.h"

namespace Orvik::RemoteAPI {

class BackendSkillSlotAPI {
public:
    // "EquipSkills": the skills in slot order, "" for an empty slot; the result as it came.
    static Platform::Async::Task<ExecuteAzureCloudScriptResult> Equip(APIContext context, std::string characterId,
                                                                      std::vector<std::string> skillIds);
    // Every character's slot of that player; empty when it has none.
    static Platform::Async::Task<std::unordered_map<CharacterId, SharedModel::SkillSlotStatus>> GetStatus(
        APIContext apiContext, std::string playerId);
};

}  // namespace Orvik::RemoteAPI
