#pragma once
#include <memory>
#include <utility>

#include "src/gacha/stage/GachaStageSceneToken.h"

namespace Orvik::GachaStage {

// Carries the scene's token into the stage's screen.
class GachaStageUIArg {
public:
    GachaStageUIArg() = default;
    explicit GachaStageUIArg(std::shared_ptr<GachaStageSceneToken> token) : Token(std::move(token)) {}

    // None when the scene came without a stage token.
    std::shared_ptr<GachaStageSceneToken> Token;
};

}  // namespace Orvik::GachaStage
