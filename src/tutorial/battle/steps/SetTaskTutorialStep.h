#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/localization/LocalizedString.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"

namespace Orvik::Tutorial {

// Replaces the task line with a new one.
class SetTaskTutorialStep : public AbstractTutorialStep {
public:
    Platform::Localization::LocalizedString message;

    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
};

}  // namespace Orvik::Tutorial
