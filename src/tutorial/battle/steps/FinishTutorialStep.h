#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"

namespace Orvik::Tutorial {

// Ends the tutorial: progression saved, session finished, network down, home loaded.
class FinishTutorialStep : public AbstractTutorialStep {
public:
    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
};

}  // namespace Orvik::Tutorial
