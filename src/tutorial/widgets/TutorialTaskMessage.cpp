/*
 * Runs the fades of the task line: SetMessage starts one and returns, while Achieve and Hide are
 * coroutines that a caller can await to the end of the fade-out. A part whose reference is empty
 * is skipped.
 */
#include "src/tutorial/widgets/TutorialTaskMessage.h"

#include "platform/async/CancellationToken.h"
#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"

namespace Orvik::Tutorial {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Core::Ref;

void TutorialTaskMessage::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    messageText = map.Map(messageText.get());
    achievementFader = map.Map(achievementFader.get());
}

void TutorialTaskMessage::SetMessage(const std::string& message) {
    if (auto* text = messageText.get()) text->SetText(message);
    if (auto* line = fader.get()) line->FadeIn().Forget();
}

Task<> TutorialTaskMessage::Achieve(CancellationToken ct) {
    // The widget may be destroyed during an await, so after the first one its members are reached
    // only through this reference.
    Ref<TutorialTaskMessage> self(this);
    if (auto* mark = achievementFader.get()) {
        auto fadeIn = mark->FadeIn();
        // The token does not reach this fade; a cancellation made meanwhile takes effect at the
        // wait below.
        co_await fadeIn;
    }
    // The widget may go while the mark is up: the wait ends with it.
    auto destroyed = self.get() ? Platform::Async::GetCancellationTokenOnDestroy(self.get()) : CancellationToken::Canceled();
    auto linked = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct, destroyed);
    co_await Platform::Async::Delay(AchievedSeconds, linked.Token());
    if (auto* line = self.get() ? self->fader.get() : nullptr) {
        auto fadeOut = line->FadeOut();
        co_await fadeOut;
    }
}

Task<> TutorialTaskMessage::Hide(CancellationToken) {
    if (auto* line = fader.get()) {
        auto fadeOut = line->FadeOut();
        co_await fadeOut;
    }
}

}  // namespace Orvik::Tutorial
