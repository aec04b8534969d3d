#pragma once
#include "src/app/ISceneLoadToken.h"
#include "src/data/PlayerRole.h"

namespace Orvik::Tutorial {

// The battle tutorial scene's argument: the side the player plays.
class BattleTutorialSceneToken : public ISceneLoadToken {
public:
    explicit BattleTutorialSceneToken(SharedModels::PlayerRole role) : Role(role) {}

    const SharedModels::PlayerRole Role;
};

}  // namespace Orvik::Tutorial
