#pragma once
#include <memory>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"
#include "src/tutorial/battle/steps/TutorialObjectReference.h"

namespace Orvik::Tutorial {

// Cuts to a new virtual camera of the script, behind a 3-D fade when asked.
class CreateCameraTutorialStep : public AbstractTutorialStep {
public:
    std::string Id;
    // The template object; its virtual camera is copied.
    std::shared_ptr<Platform::Core::GameObject> CameraTemplate;
    TutorialObjectReference<Platform::Core::Transform> At;
    TutorialObjectReference<Platform::Core::Transform> LookAt;
    bool FadeOut3DScene = false;
    float FadeOutTime = 0.5f;

    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
};

}  // namespace Orvik::Tutorial
