#pragma once
#include <string>

#include "src/data/PlayerRole.h"

namespace Orvik::Network {

// One character's line on the result screen.
struct BattleCharacterResult {
    std::string CharacterId;
    std::string PlayerName;
    SharedModels::PlayerRole PlayerRole = SharedModels::PlayerRole::Killer;
    bool Escaped = false;
};

}  // namespace Orvik::Network
