#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"

namespace Orvik::Tutorial {

class TutorialScenario;

// Plays another scenario to its end (a sub-script).
class CallTutorialStep : public AbstractTutorialStep {
public:
    Platform::Core::Ref<TutorialScenario> scenario;

    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
};

}  // namespace Orvik::Tutorial
