#include "src/battle/hud/cinematics/CinematicsObject.h"

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/WhenAll.h"
#include "platform/core/GameObject.h"

namespace Orvik::Cinematics {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::UI::SimpleAnimation;

void CinematicsObject::RemapReferences(const Platform::Core::CloneMap& map) {
    pivot = map.Map(pivot.get());
    missionTMPText = map.Map(missionTMPText.get());
}

void CinematicsObject::Start() {
    animations.clear();
    for (auto* animation : gameObject()->GetComponentsInChildren<SimpleAnimation>(true)) animations.emplace_back(animation);
    onStarted.OnNext(Platform::Reactive::Unit{});
    onStarted.OnCompleted();
}

Task<> CinematicsObject::Play(std::string missionText) {
    // Every wait ends with this object: once it is destroyed nothing can start it or run its
    // animations, and a caller waiting for ever would hold the battle's opening.
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    if (token.IsCancellationRequested()) throw Platform::Async::OperationCanceledException();
    if (auto* text = missionTMPText.get()) text->SetText(missionText);
    gameObject()->SetActive(true);
    co_await onStarted.FirstAsTask(token);
    co_await Platform::Async::NextFrame(token);
    std::vector<Task<>> plays;
    plays.reserve(animations.size());
    for (const auto& animation : animations) plays.push_back(PlayAnimation(animation.get()));
    co_await Platform::Async::WhenAll(plays);
}

void CinematicsObject::Stop() {
    for (const auto& animation : animations)
        if (auto* live = animation.get()) live->Stop();
}

Task<> CinematicsObject::PlayAnimation(SimpleAnimation* animation) {
    // A missing component or one without the state plays nothing.
    if (!animation || !animation->HasState("Default")) co_return;
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    Ref<SimpleAnimation> playing(animation);
    animation->Play("Default");
    animation->wrapMode = SimpleAnimation::WrapMode::Once;
    while (auto* live = playing.get()) {
        if (!live->IsPlaying()) break;
        co_await Platform::Async::NextFrame(token);
    }
}

}  // namespace Orvik::Cinematics
