#pragma once
#include <string>

#include "src/data/BattleResult.h"
#include "src/data/JsonFwd.h"
#include "src/data/PlayerRole.h"
#include "src/data/PlayerScore.h"

namespace Orvik::SharedModels {

// One player's part in a battle: sent to "FinishBattle" and kept inside each BattleRecord.
struct PlayerRecord {
    std::string PlayerId;
    SharedModels::PlayerRole PlayerRole = SharedModels::PlayerRole::Killer;
    std::string CharacterId;  // canonical id text
    std::string SkinId;       // canonical id text
    PlayerResult Result = PlayerResult::None;
    SharedModels::PlayerScore PlayerScore;
};

void ReadJson(const Json::Reader& in, PlayerRecord& value);
void WriteJson(const Json::Writer& out, const PlayerRecord& value);

}  // namespace Orvik::SharedModels
