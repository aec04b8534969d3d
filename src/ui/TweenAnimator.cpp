/*
 * Restarts the tweens of a named state, after stopping the kicked states that have to be rebuilt
 * for each play.
 */
#include "src/ui/TweenAnimator.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace Orvik::UI {

using Platform::Tween::TweenAnimation;

void TweenAnimator::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto& [name, state] : states)
        for (auto& tween : state.tweens) tween = map.Map(tween.get());
}

// Kills first and recreates afterwards, because a kill covers a whole object and would also take
// tweens just made on it. Three tweens on two objects give two kills, then three creations.
void TweenAnimator::Stop(State& state) {
    std::vector<Platform::Core::GameObject*> targets;
    for (const auto& tween : state.tweens)
        if (auto* t = tween.get(); t && std::find(targets.begin(), targets.end(), t->gameObject()) == targets.end())
            targets.push_back(t->gameObject());
    for (auto* go : targets) TweenAnimation::KillTweensOf(go);
    for (const auto& tween : state.tweens)
        if (auto* t = tween.get()) t->CreateTween();
}

void TweenAnimator::Play(const std::string& name) {
    auto requested = states.find(name);
    if (requested == states.end()) return;
    for (auto& [stateName, state] : states) {
        // The requested state is part of this loop too, so replaying it rebuilds it first. Its
        // flag is therefore set after the loop, which would otherwise clear it.
        if (!state.needRecreatePerPlay || !state.isKicked) continue;
        Stop(state);
        state.isKicked = false;
    }
    requested->second.isKicked = true;
    for (const auto& tween : requested->second.tweens)
        if (auto* t = tween.get()) t->DORestart(true);
}

bool TweenAnimator::IsStateKicked(const std::string& name) const {
    auto it = states.find(name);
    return it != states.end() && it->second.isKicked;
}

}  // namespace Orvik::UI
