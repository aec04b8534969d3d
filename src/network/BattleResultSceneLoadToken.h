#pragma once
#include <string>
#include <vector>

#include "src/app/ISceneLoadToken.h"
#include "src/data/BattleResult.h"
#include "src/network/BattleCharacterResult.h"

namespace Orvik::Network {

// What the battle hands to the result scene.
class BattleResultSceneLoadToken : public ISceneLoadToken {
public:
    std::string RoomId;
    SharedModels::BattleResult BattleResult = SharedModels::BattleResult::None;
    std::vector<BattleCharacterResult> CharacterResults;
};

}  // namespace Orvik::Network
