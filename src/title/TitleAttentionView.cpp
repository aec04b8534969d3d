/*
 * Plays a notice as one sequence: background in, text in, a wait that the timer or the skip button
 * ends, text out. The view can be destroyed during any of these awaits, so its reference is
 * checked before its members are used again.
 */
#include "src/title/TitleAttentionView.h"

#include "platform/async/TaskCompletionSource.h"
#include "platform/reactive/Disposables.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/reactive/Operators.h"
#include "src/ui/DialogParts.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Title {

using Platform::Async::Task;
using Platform::Core::Ref;

void TitleAttentionView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    textFader = map.Map(textFader.get());
    skipButton = map.Map(skipButton.get());
}

Task<> TitleAttentionView::Show() {
    Ref<TitleAttentionView> self(this);
    co_await UI::DialogParts::Fade(fader, true);
    if (!self) co_return;
    co_await UI::DialogParts::Fade(textFader, true);
    if (!self) co_return;
    // The skip click counts only from here: a tap during the fades does not shorten the wait.
    Platform::Async::TaskCompletionSource<> waited;
    auto skip = UI::DialogParts::Clicks(skipButton).First().Subscribe(
        [waited](const Platform::Reactive::Unit&) { waited.TrySetResult(); });
    Platform::Reactive::AddTo(skip, this);
    // Timer and skip complete the same source, and TrySetResult ignores whichever comes second.
    // With the default waitTime of 2.0, an untouched notice waits two seconds after the text has
    // faded in.
    Platform::Async::Delay(static_cast<double>(waitTime)).OnCompleted([waited] { waited.TrySetResult(); });
    co_await waited.GetTask();
    skip->Dispose();
    if (!self) co_return;
    co_await UI::DialogParts::Fade(textFader, false);
}

Task<> TitleAttentionView::Hide() { return UI::DialogParts::Fade(fader, false); }

Task<> TitleAttentionView::HideAndDestroy() {
    Ref<TitleAttentionView> self(this);
    // Looked up before the fade, because this component may be gone after the await; the screen is
    // then checked through its own reference.
    Ref<UI::UIRoot> screen(GetComponentInParent<UI::UIRoot>(true));
    co_await Hide();
    if (auto* root = screen.get()) Platform::Core::Object::Destroy(root->gameObject());
}

Task<> TitleAttentionView::OnBack() {
    UI::DialogParts::RaiseClick(skipButton);
    return Platform::Async::CompletedTask();
}

}  // namespace Orvik::Title
