#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/battle/hud/ButtonActionType.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"

namespace Orvik::Tutorial {

// From now on only the actions in the mask answer the player.
class MaskButtonsTutorialStep : public AbstractTutorialStep {
public:
    Battle::ButtonActionType mask = Battle::ButtonActionType::None;

    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
};

}  // namespace Orvik::Tutorial
