/*
 * Places the mark, then suspends until its animator reports one full play or the linked token is
 * cancelled.
 */
#include "src/ui/TapEffect.h"

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Orvik::UI {

Platform::Async::Task<> TapEffect::ShowTapEffect(Platform::Math::Vector2 position,
                                                 Platform::Async::CancellationToken cancellationToken) {
    if (auto* rect = GetComponent<Platform::UI::RectTransform>())
        rect->SetPosition(position);
    else
        transform()->SetPosition({position.x, position.y, 0.0f});
    auto linked = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(
        cancellationToken, Platform::Async::GetCancellationTokenOnDestroy(this));
    Platform::Core::Ref<Platform::Animation::Animator> playing = animator;
    // The lambda holds its own reference instead of `this`, and an animator that is unset or gone
    // counts as done, so the wait cannot hang on it.
    auto done = [playing] {
        auto* a = playing.get();
        return !a || a->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f;
    };
    try {
        auto played = Platform::Async::WaitUntil(done, Platform::Core::PlayerLoopTiming::Update, linked.Token());
        co_await played;
    } catch (...) {
        // The linked source is disposed of on both ways out; the rethrow lets the caller tell a
        // cancellation from a finished play.
        linked.Dispose();
        throw;
    }
    linked.Dispose();
}

}  // namespace Orvik::UI
