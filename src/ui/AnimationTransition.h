#pragma once
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/SimpleAnimation.h"
#include "src/ui/Transition.h"

namespace Orvik::UI {

// A transition of authored animations: Show plays the "FadeIn" states and the tweens forward,
// Hide the "FadeOut" states and the tweens backwards. Its object survives the scene unload that
// happens between the two.
class AnimationTransition : public Transition {
public:
    // Authored, or filled by Rebuild.
    std::vector<Platform::Core::Ref<Platform::Tween::TweenAnimation>> tweens;
    std::vector<Platform::Core::Ref<Platform::UI::SimpleAnimation>> animations;

    std::vector<Platform::Tween::TweenAnimation*> Tweens() const;

    void RemapReferences(const Platform::Core::CloneMap& map) override {
        for (auto& t : tweens) t = map.Map(t.get());
        for (auto& a : animations) a = map.Map(a.get());
    }

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    // Fills both lists from this object and its active descendants.
    void Rebuild();

protected:
    void Awake() override;

private:
    Platform::Async::Task<> Play(const std::string& state, bool forward);
};

}  // namespace Orvik::UI
