#pragma once
#include <memory>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Object.h"

namespace Platform::Animation {

class AnimatorController;

// What an animator plays: the layers, states and parameters of a controller, with the clips its
// states play (the controller's own, or those an override set puts in their place). Shared by
// the animators that use it and never changed while they do.
class RuntimeAnimatorController : public Platform::Core::Object {
public:
    // The controller whose layers, states and parameters play; null when there is none.
    virtual const AnimatorController* stateMachine() const = 0;
    // The clip played where the state machine names `original`.
    virtual std::shared_ptr<const AnimationClip> ResolveClip(const std::shared_ptr<const AnimationClip>& original) const = 0;
    // Every clip the states play, each once, in the order the states name them.
    std::vector<std::shared_ptr<const AnimationClip>> animationClips() const;
};

}  // namespace Platform::Animation
