#pragma once
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"
#include "src/tutorial/battle/steps/TutorialObjectReference.h"

namespace Orvik::Tutorial {

// Auto-unlocks several lock devices for the player's survivor, without holding the script.
class UnlockTowerByPlayerTutorialStep : public AbstractTutorialStep {
public:
    std::vector<TutorialObjectReference<Battle::LockDeviceTerminal>> LockDeviceTerminal;
    float UnlockSpeed = 100.0f;

    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
};

}  // namespace Orvik::Tutorial
