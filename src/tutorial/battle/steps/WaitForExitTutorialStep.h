#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"

namespace Orvik::Tutorial {

// Waits until the player's survivor next reaches the exit.
class WaitForExitTutorialStep : public AbstractTutorialStep {
public:
    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
};

}  // namespace Orvik::Tutorial
