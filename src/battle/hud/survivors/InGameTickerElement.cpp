/*
 * Runs one ticker slot as a coroutine: fade in, hold, fade out, then mark the slot free and blank
 * its text. Show cancels the run before it through `disposable`, and a cancelled run leaves
 * without calling `onFinished`, so an old run can't free a slot that a newer one has taken.
 */
#include "src/battle/hud/survivors/InGameTickerElement.h"

#include <functional>
#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/GameObject.h"

namespace Orvik::Battle {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

namespace {

// Every argument is taken by value: the coroutine outlives the call to Show and keeps its own
// copies between awaits.
Task<> TickerElementRun(Platform::Core::Ref<InGameTickerElement> self, float displayTime, CancellationToken token,
                        std::function<void()> onFinished) {
    if (auto* element = self.get()) co_await element->RewindAndFadeIn();
    // The fade may have outlasted the element or this run, so both are tested again after each
    // await.
    if (!self || token.IsCancellationRequested()) co_return;
    try {
        co_await Platform::Async::Delay(displayTime, token);
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    }
    if (auto* element = self.get()) co_await element->FadeOut();
    if (!self || token.IsCancellationRequested()) co_return;
    onFinished();
}

}  // namespace

void InGameTickerElement::RemapReferences(const Platform::Core::CloneMap& map) {
    FadeBehaviour::RemapReferences(map);
    textUGUI = map.Map(textUGUI.get());
}

void InGameTickerElement::Show(float displayTimeInSeconds) {
    // Clear rather than Dispose: the old run is cancelled, yet the composite can still take the
    // new one.
    disposable.Clear();
    isUsing = true;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    auto cancellation = std::make_shared<Platform::Async::CancellationTokenSource>();
    disposable.Add(Platform::Reactive::Disposable::Create([cancellation] { cancellation->Cancel(); }));
    Platform::Core::Ref<InGameTickerElement> self(this);
    TickerElementRun(self, displayTimeInSeconds, cancellation->Token(), [self] {
        if (auto* element = self.get()) {
            element->isUsing = false;
            element->Clear();
        }
    }).Forget();
}

void InGameTickerElement::SetText(const std::string& text) {
    if (auto* label = textUGUI.get()) label->SetText(text);
}

void InGameTickerElement::Clear() { SetText(std::string()); }

void InGameTickerElement::OnDestroy() {
    disposable.Dispose();
    FadeBehaviour::OnDestroy();
}

}  // namespace Orvik::Battle
