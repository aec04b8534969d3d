#pragma once
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"

namespace Orvik::Tutorial {

// Waits until a character of the script is next brought down.
class WaitForCharacterDefeatedTutorialStep : public AbstractTutorialStep {
public:
    std::string Id;

    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
};

}  // namespace Orvik::Tutorial
