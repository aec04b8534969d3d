#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/battle/world/Trackable.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"
#include "src/tutorial/battle/steps/TutorialObjectReference.h"

namespace Orvik::Tutorial {

// Makes a tracked target show on the tracker at any distance.
class IgnoreTrackableDistanceTutorialStep : public AbstractTutorialStep {
public:
    TutorialObjectReference<Battle::Trackable> targetTrackable;

    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
};

}  // namespace Orvik::Tutorial
