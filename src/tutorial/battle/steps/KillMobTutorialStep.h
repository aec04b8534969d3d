#pragma once
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"

namespace Orvik::Tutorial {

// Brings down a mob of the script; an unknown id does nothing.
class KillMobTutorialStep : public AbstractTutorialStep {
public:
    std::string Id;

    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
};

}  // namespace Orvik::Tutorial
