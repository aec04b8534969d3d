/*
 * Declares the script's plain pause step.
 */
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"

namespace Orvik::Tutorial {

// Waits a time of game time.
class WaitForSecondsTutorialStep : public AbstractTutorialStep {
public:
    // Length of the pause in seconds, passed to the delay unchanged; left at zero unless set.
    float seconds = 0.0f;

    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
};

}  // namespace Orvik::Tutorial
