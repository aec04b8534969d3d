#include "src/ui/LoadingBarrier3D.h"

#include "platform/async/PlayerLoopAwaits.h"

namespace Orvik::UI {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

// The jobs re-check the barrier after each await: a fade of a destroyed barrier still ends (its
// queue is disposed), and nothing of the barrier may be touched after that.
Task<> LoadingBarrier3D::Enable() {
    queue.Enqueue([this](CancellationToken token) -> Task<> {
        Platform::Core::Ref<LoadingBarrier3D> self(this);
        if (auto* m = mask.get()) m->SetActive(true);
        co_await Platform::Async::NextFrame(token);
        if (!self) co_return;
        auto fade = FadeIn();
        co_await fade;
    });
    return queue.Wait();
}

void LoadingBarrier3D::Disable() {
    queue.Enqueue([this](CancellationToken) -> Task<> {
        Platform::Core::Ref<LoadingBarrier3D> self(this);
        auto fade = FadeOut();
        co_await fade;
        if (!self) co_return;
        if (auto* m = mask.get()) m->SetActive(false);
    });
}

void LoadingBarrier3D::Update() {
    FadeBehaviour::Update();
    queue.Update();
}

void LoadingBarrier3D::OnDestroy() {
    FadeBehaviour::OnDestroy();
    queue.Dispose();
}

}  // namespace Orvik::UI
