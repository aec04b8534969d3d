#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace Platform::Animation {

// The states an animator plays, on one layer: the first state is the default, entered when the
// animator starts; a trigger named by a transition moves from any state to that transition's
// state. Shared by the animators that use it.
struct AnimatorController {
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
    };
    struct Transition {
        std::string trigger;
        std::string destination;
    };

    std::vector<State> states;
    std::vector<Transition> anyStateTransitions;

    const State* Find(const std::string& name) const {
        for (const auto& state : states)
            if (state.name == name) return &state;
        return nullptr;
    }
};

}  // namespace Platform::Animation
