#pragma once
#include "src/app/ISceneLoadToken.h"
#include "src/data/PlayerRole.h"

namespace Orvik::Tutorial {

// The battle tutorial scene's argument: the side the player is taught.
class BattleTutorialSceneToken : public ISceneLoadToken {
public:
    explicit BattleTutorialSceneToken(SharedModels::PlayerRole role) : PlayerRole(role) {}

    SharedModels::PlayerRole PlayerRole;
};

}  // namespace Orvik::Tutorial
