/*
 * Declares a step whose one setting is the place; which item is spawned comes from the game
 * settings, not from the script.
 */
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"
#include "src/tutorial/battle/steps/TutorialObjectReference.h"

namespace Orvik::Tutorial {

// Spawns the treasure pickable at a stage object.
class SpawnTreasureTutorialStep : public AbstractTutorialStep {
public:
    TutorialObjectReference<Platform::Core::Transform> At;

    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
};

}  // namespace Orvik::Tutorial
