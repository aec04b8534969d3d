#pragma once
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"

namespace Orvik::Tutorial {

// Removes a virtual camera of the script, behind a 3-D fade when asked.
class DestroyCameraTutorialStep : public AbstractTutorialStep {
public:
    std::string Id;
    bool FadeOut3DScene = false;
    float FadeOutTime = 0.5f;

    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
};

}  // namespace Orvik::Tutorial
