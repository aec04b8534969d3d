/*
 * Shows the target, then starts a detached loop that polls the input buttons once a frame and
 * hides the target on the press. The step completes right after starting the loop, so the script
 * runs on while the object is still shown. The loop can outlive the step and therefore works on
 * its own Refs and a copy of the button.
 */
#include "src/tutorial/battle/steps/HighlightUITutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "src/battle/hud/input/InGameInputButtonsView.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/data/Exceptions.h"
#include "src/tutorial/battle/steps/TutorialSceneObjects.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> HighlightUITutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    auto* target = TargetUI.Get();
    target->SetActive(true);
    // The watch does not get `ct`, so cancelling the script does not stop it.
    Watch(target, TutorialSceneObjects::FindComponent<Battle::InGameInputView>(), Until).Forget();
    co_return;
}

Platform::Async::Task<> HighlightUITutorialStep::Watch(Platform::Core::Ref<Platform::Core::GameObject> target,
                                                      Platform::Core::Ref<Battle::InGameInputView> inputView,
                                                      Battle::ButtonActionType until) {
    // Read when the watch starts and once a frame after; it ends with the input view or the target.
    while (true) {
        auto* view = inputView.get();
        // Tested again on each pass, because either object may be destroyed between two frames.
        if (!view || !target) co_return;
        auto* buttons = view->CurrentInputButtons();
        // A frame without a buttons view counts as no press, and the watch goes on.
        if (buttons && buttons->IsPressed(until)) {
            target->SetActive(false);
            co_return;
        }
        co_await Platform::Async::NextFrame();
    }
}

}  // namespace Orvik::Tutorial
