/*
 * Shows and hides a group of targets by running tweens and clips together and waiting for all of
 * them. The public fade calls put a task in the queue, which Update advances, so a fade depends on
 * this component being updated. When its turn comes, the internal method initialises if needed,
 * compares the wanted state with the current one, starts the animations and switches input on or
 * off. OnDestroy disposes the queue, whose tasks refer to this object.
 */
#include "src/ui/FadeBehaviour.h"

#include "platform/async/ComponentCancellation.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/WhenAll.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "src/utils/TaskExtension.h"
#include "src/utils/TweenExtension.h"

namespace Orvik::UI {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Core::Ref;
using Platform::Tween::TweenAnimation;
using Platform::UI::CanvasGroup;
using Platform::UI::SimpleAnimation;

std::vector<TweenAnimation*> FadeBehaviour::Tweens() const {
    std::vector<TweenAnimation*> out;
    for (auto& t : tweens)
        if (auto* tween = t.get()) out.push_back(tween);
    return out;
}

void FadeBehaviour::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto& t : tweens) t = map.Map(t.get());
    for (auto& a : animations) a = map.Map(a.get());
    for (auto& g : canvasGroups) g = map.Map(g.get());
}

void FadeBehaviour::Start() {
    // A fade may have initialised the component before Start. Running it again would switch off
    // input that a finished fade-in has just enabled.
    if (!initialized) Initialize();
}

void FadeBehaviour::Update() { queue.Update(); }

void FadeBehaviour::OnDestroy() { queue.Dispose(); }

void FadeBehaviour::Initialize() {
    // Targets come first, because SetInteractable walks the canvas groups collected here.
    if (!setTargetManually) UpdateTarget();
    SetInteractable(false);
    initialized = true;
}

namespace {

// The targets of kind T below `owner` that no nested fade component claims.
template <class T>
std::vector<Ref<T>> Collect(FadeBehaviour* owner) {
    std::vector<Ref<T>> out;
    for (auto* component : owner->gameObject()->GetComponentsInChildren<T>(true))
        if (component->template GetComponentInParent<FadeBehaviour>(true) == owner) out.emplace_back(component);
    return out;
}

}  // namespace

void FadeBehaviour::UpdateTarget() {
    // Tween components here always have both completion and rewind events and never play by
    // themselves, so every one collected qualifies.
    tweens = Collect<TweenAnimation>(this);
    animations = Collect<SimpleAnimation>(this);
    canvasGroups = Collect<CanvasGroup>(this);
}

void FadeBehaviour::SetInteractable(bool value) {
    for (auto& g : canvasGroups) {
        if (auto* group = g.get()) {
            group->interactable = value;
            group->blocksRaycasts = value;
        }
    }
}

Task<> FadeBehaviour::Request(QueuedTask fade) {
    queue.Enqueue(std::move(fade));
    // Waits for the queue as a whole, not for this particular fade, which may be replaced before
    // it runs.
    return queue.Wait();
}

Task<> FadeBehaviour::FadeIn() {
    return Request([this](CancellationToken token) { return FadeInInternal(false, token); });
}

Task<> FadeBehaviour::RewindAndFadeIn() {
    return Request([this](CancellationToken token) { return FadeInInternal(true, token); });
}

Task<> FadeBehaviour::FadeOut() {
    return Request([this](CancellationToken token) { return FadeOutInternal(token); });
}

// Starts the clip at once and then polls it every frame, ending the task when it stops playing.
Task<> FadeBehaviour::PlayAnimation(SimpleAnimation* animation, std::string clipName) {
    if (!initialized) Initialize();
    return TaskExtension::Create([animation, clipName](TaskCompletionSource<> source) {
        try {
            animation->Play(clipName);
        } catch (...) {
            // A failure to start travels through the task, so whoever awaits the fade sees it.
            source.TrySetException(std::current_exception());
            return;
        }
        Ref<SimpleAnimation> watched(animation);
        Platform::Core::Engine::Require().AddAction(Platform::Core::PlayerLoopTiming::Update, [watched, source] {
            // Returning true keeps the poll alive for the next frame. A destroyed animation counts
            // as finished, so the fade does not wait for it forever.
            auto* a = watched.get();
            if (a && a->IsPlaying()) return true;
            source.TrySetResult();
            return false;
        });
    });
}

Task<> FadeBehaviour::FadeInInternal(bool rewind, CancellationToken) {
    if (!initialized) Initialize();
    // Decided when the fade runs, not when it is requested. With FadeIn running, a waiting FadeOut
    // that is replaced by another FadeIn leaves that last one nothing to do.
    if (currentFadeState == FadeState::In) co_return;
    // Set before the first wait, so Visible is already true while the fade-in plays.
    currentFadeState = FadeState::In;
    std::vector<Task<>> running;
    for (auto* tween : Tweens()) {
        if (rewind) tween->DORewind();
        running.push_back(TweenExtension::DOPlayForwardAsync(tween));
    }
    for (auto& a : animations)
        if (auto* animation = a.get()) running.push_back(PlayAnimation(animation, "FadeIn"));
    // Targets may live on after this component (set by hand elsewhere): its end stops the wait.
    auto all = Platform::Async::AttachExternalCancellation(Platform::Async::WhenAll(running),
                                                          Platform::Async::GetCancellationTokenOnDestroy(this));
    co_await all;
    // Input opens after every animation has ended, so a half-shown view cannot be clicked.
    SetInteractable(true);
}

Task<> FadeBehaviour::FadeOutInternal(CancellationToken) {
    if (!initialized) Initialize();
    if (currentFadeState == FadeState::Out) co_return;
    currentFadeState = FadeState::Out;
    // The reverse order of the fade-in: input closes before anything moves, so a view on its way
    // out takes no more clicks.
    SetInteractable(false);
    std::vector<Task<>> running;
    for (auto* tween : Tweens())
        if (tween->gameObject()->activeInHierarchy()) running.push_back(TweenExtension::DOPlayBackwardsAsync(tween));
    for (auto& a : animations)
        if (auto* animation = a.get()) running.push_back(PlayAnimation(animation, "FadeOut"));
    auto all = Platform::Async::AttachExternalCancellation(Platform::Async::WhenAll(running),
                                                          Platform::Async::GetCancellationTokenOnDestroy(this));
    co_await all;
}

}  // namespace Orvik::UI
