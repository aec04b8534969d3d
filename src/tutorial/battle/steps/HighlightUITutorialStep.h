/*
 * Declares a step that shows an object and leaves a separate watch to hide it, so the script can
 * go on meanwhile.
 */
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/battle/hud/ButtonActionType.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"
#include "src/tutorial/battle/steps/TutorialObjectReference.h"

namespace Orvik::Battle {
class InGameInputView;
}

namespace Orvik::Tutorial {

// Shows a screen object until a button is pressed, without holding the script.
class HighlightUITutorialStep : public AbstractTutorialStep {
public:
    TutorialObjectReference<Platform::Core::GameObject> TargetUI;
    // Copied into the watch when the step runs; changing it later does not affect a watch already
    // started.
    Battle::ButtonActionType Until = Battle::ButtonActionType::None;

    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;

private:
    // Static, with all it needs passed in, since it may still be running after the step is gone.
    static Platform::Async::Task<> Watch(Platform::Core::Ref<Platform::Core::GameObject> target,
                                         Platform::Core::Ref<Battle::InGameInputView> inputView, Battle::ButtonActionType until);
};

}  // namespace Orvik::Tutorial
