/*
 * Covers a screen change with a picture of the old screen. Show starts Capture and waits for the
 * texture it publishes through onRead, then puts it in the image and makes the group opaque. Hide
 * lowers the opacity over time and releases the texture, so it belongs after a finished Show.
 */
#include "src/ui/DissolveTransition.h"

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Application.h"
#include "platform/reactive/Operators.h"
#include "src/utils/ObservableExtensions.h"

namespace Orvik::UI {

using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Core::PlayerLoopTiming;
using Platform::UI::Texture2D;
using Platform::UI::TextureFormat;

void DissolveTransition::Awake() {
    if (auto* group = canvasGroup.get()) group->SetAlpha(0.0f);
}

Task<> DissolveTransition::Show() {
    Platform::Core::Ref<DissolveTransition> self(this);
    // Listening starts before Capture does, so the one published texture cannot be missed.
    auto read = onRead.FirstAsTask();
    Capture().Forget();
    auto texture = co_await read;
    // The component may have been destroyed during the wait, after which its fields must not be
    // touched.
    if (!self) co_return;
    if (auto* image = rawImage.get()) image->texture = texture;
    if (auto* group = canvasGroup.get()) group->SetAlpha(1.0f);
}

Task<> DissolveTransition::Capture() {
    // Destroying the component cancels the wait below, so the code after it does not run on a dead
    // object.
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    int width = Platform::Core::Screen::width();
    int height = Platform::Core::Screen::height();
    auto texture = std::make_shared<Texture2D>(width, height, TextureFormat::ARGB32, false);
    // After everything of this frame has been drawn.
    co_await Platform::Async::Yield(PlayerLoopTiming::LastPostLateUpdate, token);
    texture->ReadPixels({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    texture->Apply();
    onRead.OnNext(texture);
}

Task<> DissolveTransition::Hide() {
    Platform::Core::Ref<DissolveTransition> self(this);
    TaskCompletionSource<> done;
    Platform::Core::Ref<Platform::UI::CanvasGroup> group = canvasGroup;
    auto subscription = ObservableExtensions::LerpTimer(DissolveSeconds)
                            .Subscribe([group](float t) {
                                // Progress runs opposite to opacity: t of 0.25 gives an alpha of
                                // 0.75.
                                if (auto* g = group.get()) g->SetAlpha(1.0f - t);
                            },
                                       [done](std::exception_ptr e) { done.TrySetException(e); },
                                       [done] { done.TrySetResult(); });
    co_await done.GetTask();
    subscription->Dispose();
    if (!self) co_return;
    if (auto* image = rawImage.get()) {
        // The image lets go of the texture before it is destroyed, so it is not left pointing at a
        // dead one.
        auto texture = std::move(image->texture);
        image->texture = nullptr;
        if (texture) texture->Destroy();
    }
}

}  // namespace Orvik::UI
