#include "src/ui/LoadingBarrier.h"

#include <stdexcept>

#include "platform/async/PlayerLoopAwaits.h"

namespace Orvik::UI {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

void LoadingBarrier::Enable(const std::string& text) {
    if (auto* label = loadingText.get()) label->SetText(text);
    UpdateState(text.empty() ? BarrierState::Mask : BarrierState::Show);
}

void LoadingBarrier::Disable() { UpdateState(BarrierState::Hide); }

void LoadingBarrier::UpdateState(BarrierState state) {
    if (state != BarrierState::Mask && state != BarrierState::Show && state != BarrierState::Hide)
        throw std::out_of_range("LoadingBarrier: state " + std::to_string(static_cast<int>(state)) +
                                " is outside the enumeration");
    if (state == currentBarrierState) return;
    currentBarrierState = state;
    switch (state) {
        case BarrierState::Mask:
            if (auto* m = mask.get()) m->SetActive(true);
            break;
        case BarrierState::Show:
            queue.Enqueue([this](CancellationToken token) { return ShowJob(token); });
            break;
        case BarrierState::Hide:
            queue.Enqueue([this](CancellationToken token) { return HideJob(token); });
            break;
    }
}

// Both jobs re-check the barrier after each await: a destroyed barrier's fade still ends.
Task<> LoadingBarrier::ShowJob(CancellationToken token) {
    Platform::Core::Ref<LoadingBarrier> self(this);
    if (auto* t = textRoot.get()) t->SetActive(true);
    if (auto* m = mask.get()) m->SetActive(true);
    co_await Platform::Async::NextFrame(token);
    if (!self) co_return;
    auto fade = FadeIn();
    co_await fade;
}

Task<> LoadingBarrier::HideJob(CancellationToken) {
    // The job may start, or end its fade, after a request reopened the barrier; what it then
    // removes must still match the state, so the mask stays while the barrier is not hidden.
    if (currentBarrierState != BarrierState::Hide) co_return;
    Platform::Core::Ref<LoadingBarrier> self(this);
    if (auto* t = textRoot.get(); t && t->activeSelf()) {
        auto fade = FadeOut();
        co_await fade;
        if (!self) co_return;
    }
    if (auto* t = textRoot.get()) t->SetActive(false);
    if (currentBarrierState != BarrierState::Hide) co_return;
    if (auto* m = mask.get()) m->SetActive(false);
}

void LoadingBarrier::Update() {
    FadeBehaviour::Update();
    queue.Update();
}

void LoadingBarrier::OnDestroy() {
    FadeBehaviour::OnDestroy();
    queue.Dispose();
}

}  // namespace Orvik::UI
