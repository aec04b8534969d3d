/*
 * Turns changes of target into panel fades. A target cancels the pending hide and fades the panel
 * in; null starts a single linger timer that clears the view and fades the panel out.
 */
#include "src/battle/hud/survivors/ProgressPanelBinding.h"

#include "platform/core/Object.h"
#include "platform/reactive/FrameObservables.h"
#include "src/battle/hud/InGameProgressView.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Battle {

void ProgressPanelBinding::SetTarget(UI::FadeBehaviour& panel, InGameProgressView* progressView,
                                     std::shared_ptr<const IProgression> target) {
    if (target) {
        if (progressView) progressView->SetTarget(std::move(target));
        // Replacing the held timer disposes it, so an earlier loss can't hide the new target.
        disposable.SetDisposable(Platform::Reactive::Disposable::Empty());
        hideStarted = false;
        panel.FadeIn().Forget();
        return;
    }
    // Repeated null calls must not restart the timer, or the panel would never fade.
    if (hideStarted) return;
    hideStarted = true;
    Platform::Core::Ref<UI::FadeBehaviour> self(&panel);
    Platform::Core::Ref<InGameProgressView> view(progressView);
    auto timer = Platform::Reactive::Timer(LingerSeconds).Subscribe([self, view](long) {
        if (auto* v = view.get()) v->ClearTarget();
        if (auto* p = self.get()) p->FadeOut().Forget();
    });
    Platform::Reactive::AddTo(timer, &panel);
    disposable.SetDisposable(timer);
}

}  // namespace Orvik::Battle
