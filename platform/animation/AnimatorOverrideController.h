#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/AnimatorController.h"

namespace Platform::Animation {

// A controller's state machine with some of its clips replaced: every state that plays an
// overridden clip plays its replacement instead. Given to an animator that plays the same base
// controller, it swaps the clips in place (states, times and parameters stay).
class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> controller)
        : runtimeAnimatorController(std::move(controller)) {}

    // The controller overridden; an override set of an override set overrides what that one plays.
    std::shared_ptr<const RuntimeAnimatorController> runtimeAnimatorController;

    // Replaces the clip named `originalName` (a clip of the base controller) by `clip`; null
    // removes the override. False when the base plays no clip of that name.
    bool SetOverride(const std::string& originalName, std::shared_ptr<const AnimationClip> clip);
    // The replacement of the clip of that name, or null.
    std::shared_ptr<const AnimationClip> GetOverride(const std::string& originalName) const;
    // The (original, replacement) pairs set.
    const std::vector<std::pair<std::shared_ptr<const AnimationClip>, std::shared_ptr<const AnimationClip>>>& overrides() const {
        return overrides_;
    }
    int overridesCount() const { return static_cast<int>(overrides_.size()); }

    const AnimatorController* stateMachine() const override;
    std::shared_ptr<const AnimationClip> ResolveClip(const std::shared_ptr<const AnimationClip>& original) const override;

private:
    std::vector<std::pair<std::shared_ptr<const AnimationClip>, std::shared_ptr<const AnimationClip>>> overrides_;
};

}  // namespace Platform::Animation
