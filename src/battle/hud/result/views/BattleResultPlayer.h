#pragma once
#include <string>

#include "platform/assets/AssetReference.h"
#include "src/data/PlayerRank.h"
#include "src/data/PlayerRole.h"

namespace Orvik::Battle {

// What one row of the result screen shows of a participant.
class BattleResultPlayer {
public:
    std::string PlayerId;
    bool IsMe = false;
    SharedModels::PlayerRole Role = SharedModels::PlayerRole::Killer;
    Platform::Assets::AssetReference RollIconSpriteAsset;
    std::string Name;
    std::string CharacterMasterDataId;
    std::string Title;
    bool IsFriend = false;
    SharedModels::PlayerRank PlayerRank{0, 0};
};

}  // namespace Orvik::Battle
