#pragma once
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"
#include "src/tutorial/battle/steps/TutorialObjectReference.h"

namespace Orvik::Tutorial {

// Auto-unlocks a lock device for a character of the script and holds the script until it is unlocked.
class UnlockTowerTutorialStep : public AbstractTutorialStep {
public:
    std::string CharacterId;
    TutorialObjectReference<Battle::LockDeviceTerminal> LockDeviceTerminal;
    float UnlockSpeed = 100.0f;

    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
};

}  // namespace Orvik::Tutorial
