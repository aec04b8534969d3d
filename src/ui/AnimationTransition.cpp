/*
 * Plays a set of animation components and tweens together and answers one task for all of them.
 * Show and Hide differ only in the state name and the tweens' direction, both passed to Play.
 */
#include "src/ui/AnimationTransition.h"

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/WhenAll.h"
#include "platform/core/GameObject.h"
#include "src/utils/TweenExtension.h"

namespace Orvik::UI {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Tween::TweenAnimation;
using Platform::UI::SimpleAnimation;

void AnimationTransition::Awake() {
    Platform::Core::Object::DontDestroyOnLoad(gameObject());
    for (auto& a : animations) {
        if (auto* animation = a.get()) {
            // Off, so that a state starts only when Play asks for it.
            animation->playAutomatically = false;
            animation->cullingMode = SimpleAnimation::CullingMode::AlwaysAnimate;
        }
    }
}

std::vector<TweenAnimation*> AnimationTransition::Tweens() const {
    std::vector<TweenAnimation*> out;
    for (auto& t : tweens)
        if (auto* tween = t.get()) out.push_back(tween);
    return out;
}

// Both lists are emptied first, so a second call does not add duplicates.
void AnimationTransition::Rebuild() {
    tweens.clear();
    animations.clear();
    for (auto* tween : gameObject()->GetComponentsInChildren<TweenAnimation>(false)) tweens.emplace_back(tween);
    for (auto* animation : gameObject()->GetComponentsInChildren<SimpleAnimation>(false))
        animations.emplace_back(animation);
}

namespace {

Task<> PlayState(Ref<SimpleAnimation> animation, const std::string& state) {
    if (auto* a = animation.get()) a->Play(state);
    // The reference is captured by value and looked up on each poll, so an animation destroyed
    // midway counts as finished instead of holding up the whole transition.
    std::function<bool()> playing = [animation] {
        auto* a = animation.get();
        return a && a->IsPlaying();
    };
    return Platform::Async::WaitWhile(std::move(playing));
}

}  // namespace

Task<> AnimationTransition::Play(const std::string& state, bool forward) {
    std::vector<Task<>> running;
    for (auto& a : animations)
        if (a) running.push_back(PlayState(a, state));
    for (auto* tween : Tweens())
        running.push_back(forward ? TweenExtension::DOPlayForwardAsync(tween) : TweenExtension::DOPlayBackwardsAsync(tween));
    // The task ends with the longest part: with an animation of 0.2 s and a tween of 0.5 s, after
    // 0.5 s.
    return Platform::Async::WhenAll(running);
}

Task<> AnimationTransition::Show() { return Play("FadeIn", true); }

Task<> AnimationTransition::Hide() { return Play("FadeOut", false); }

}  // namespace Orvik::UI
