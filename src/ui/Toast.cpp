/*
 * Runs one toast from fade-in to the end of its stay. Both Show overloads switch on one of two
 * text blocks, fill it and pass on to ShowInternal, which fades in and then waits for a tap or for
 * the display time. Show does not fade out: the caller awaits Hide afterwards.
 */
#include "src/ui/Toast.h"

#include <string>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/TaskCompletionSource.h"
#include "src/ui/DialogParts.h"

namespace Orvik::UI {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Core::Ref;

namespace {

void SetActive(const Ref<Platform::Core::GameObject>& go, bool value) {
    if (auto* g = go.get()) g->SetActive(value);
}

void SetText(const Ref<Platform::UI::Text>& label, std::string text) {
    if (auto* l = label.get()) l->SetText(std::move(text));
}

}  // namespace

void Toast::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    textRoot = map.Map(textRoot.get());
    content = map.Map(content.get());
    purchaseLevelRoot = map.Map(purchaseLevelRoot.get());
    purchaseLevelFromText = map.Map(purchaseLevelFromText.get());
    purchaseLevelToText = map.Map(purchaseLevelToText.get());
    button = map.Map(button.get());
}

Task<> Toast::Show(std::string text, bool tapToClose, CancellationToken cancellation) {
    SetActive(textRoot, true);
    SetActive(purchaseLevelRoot, false);
    SetText(content, std::move(text));
    return ShowInternal(tapToClose, cancellation);
}

Task<> Toast::Show(Shop::BattlePassPurchaseLevelToastArg arg, bool tapToClose, CancellationToken cancellation) {
    SetActive(textRoot, false);
    SetActive(purchaseLevelRoot, true);
    SetText(purchaseLevelFromText, std::to_string(arg.FromLevel()));
    SetText(purchaseLevelToText, std::to_string(arg.ToLevel()));
    return ShowInternal(tapToClose, cancellation);
}

Task<> Toast::Hide() { return DialogParts::Fade(fader, false); }

Task<> Toast::ShowInternal(bool tapToClose, CancellationToken cancellation) {
    Ref<Toast> self(this);
    // Nothing waits for a toast that went with its scene: a tap could never come.
    const CancellationToken destroyed = Platform::Async::GetCancellationTokenOnDestroy(this);
    // The button and the display time are copied before the first await, so the rest of the
    // coroutine reads no member and can outlive the toast.
    const Ref<Platform::UI::Button> tapButton = button;
    const double seconds = displayTime;
    // The fade takes no token: a cancellation during it has its effect only in the wait that
    // follows.
    auto fadeIn = DialogParts::Fade(fader, true);
    co_await fadeIn;
    if (!self) co_return;
    if (auto* b = tapButton.get()) b->SetInteractable(tapToClose);
    if (tapToClose) {
        auto tap = WaitForTap(tapButton, cancellation, destroyed);
        co_await tap;
        co_return;
    }
    // Either token ends the delay with the same exception, so the handler asks the caller's token
    // which case it is. Cancelled by the caller, the exception goes on; with only the object
    // destroyed, Show ends normally. If both happened, it counts as a cancellation.
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(cancellation, destroyed);
    try {
        auto shown = Platform::Async::Delay(seconds, false, Platform::Core::PlayerLoopTiming::Update, linked.Token());
        co_await shown;
    } catch (const OperationCanceledException&) {
        linked.Dispose();
        if (cancellation.IsCancellationRequested()) throw;
        co_return;
    }
    linked.Dispose();
}

// Whichever comes first settles the wait: a tap or the destruction ends it normally, the caller's
// cancellation ends it with an exception. Later attempts change nothing, because a completion
// source settles once.
Task<> Toast::WaitForTap(Ref<Platform::UI::Button> tapButton, CancellationToken cancellation, CancellationToken destroyed) {
    Platform::Async::TaskCompletionSource<> done;
    auto clicks = DialogParts::Clicks(tapButton).Subscribe([done](const Platform::Reactive::Unit&) { done.TrySetResult(); });
    auto onCancel = cancellation.Register([done] { done.TrySetCanceled(); });
    auto onDestroyed = destroyed.Register([done] { done.TrySetResult(); });
    // Runs on both the normal and the failing path, so neither the button nor a token that
    // outlives this wait keeps a callback into it.
    auto release = [&] {
        clicks->Dispose();
        onCancel.Dispose();
        onDestroyed.Dispose();
    };
    try {
        auto tapped = done.GetTask();
        co_await tapped;
    } catch (...) {
        release();
        throw;
    }
    release();
}

}  // namespace Orvik::UI
