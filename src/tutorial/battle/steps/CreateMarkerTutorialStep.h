#pragma once
#include <memory>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"
#include "src/tutorial/battle/steps/TutorialObjectReference.h"

namespace Orvik::Tutorial {

// Places a touch marker of the script under a stage object.
class CreateMarkerTutorialStep : public AbstractTutorialStep {
public:
    TutorialObjectReference<Platform::Core::Transform> At;
    std::string Id;
    // The template object; its marker is copied.
    std::shared_ptr<Platform::Core::GameObject> MarkerTemplate;

    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
};

}  // namespace Orvik::Tutorial
