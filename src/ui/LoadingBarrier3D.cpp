#include "src/ui/LoadingBarrier3D.h"

#include "platform/async/PlayerLoopAwaits.h"

namespace Orvik::UI {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

Task<> LoadingBarrier3D::Enable() {
    queue.Enqueue([this](CancellationToken token) -> Task<> {
        if (auto* m = mask.get()) m->SetActive(true);
        co_await Platform::Async::NextFrame(token);
        co_await FadeIn();
    });
    return queue.Wait();
}

void LoadingBarrier3D::Disable() {
    queue.Enqueue([this](CancellationToken) -> Task<> {
        co_await FadeOut();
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
