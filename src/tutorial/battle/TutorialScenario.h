#pragma once
#include <memory>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"

namespace Orvik::Tutorial {

class BattleTutorialContext;

// A script: its steps, played one after another.
class TutorialScenario : public Platform::Core::Behaviour {
public:
    std::vector<std::shared_ptr<AbstractTutorialStep>> Steps;

    // Nothing when the scenario's own object is inactive; otherwise each step in turn, the first
    // failure (or cancellation) ending the play.
    Platform::Async::Task<> Play(BattleTutorialContext& context, Platform::Async::CancellationToken ct);
};

}  // namespace Orvik::Tutorial
