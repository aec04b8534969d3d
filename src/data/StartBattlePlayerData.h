#pragma once
#include <string>
#include <vector>

#include "src/data/JsonFwd.h"
#include "src/data/SkillStatus.h"

namespace Orvik::SharedModels {

// One player as the host reports it to "StartBattle".
struct StartBattlePlayerData {
    std::string PlayFabId;
    std::string CharacterId;  // canonical id text
    std::string SkinId;       // canonical id text
    std::vector<std::string> PortableItems;
    std::vector<SharedModel::SkillStatus> LearnedSkills;
    std::vector<SharedModel::SkillStatus> EquippedSkills;
    bool IsKiller = false;
};

void ReadJson(const Json::Reader& in, StartBattlePlayerData& value);
void WriteJson(const Json::Writer& out, const StartBattlePlayerData& value);

}  // namespace Orvik::SharedModels
