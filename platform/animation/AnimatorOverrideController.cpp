/*
 * Looks clips up through a list of replacements laid over another controller. The list is keyed by
 * the clip object found in the underlying state machine, and names serve only to find that object.
 * Resolving tries this list first and then hands the clip to the controller below.
 */
#include "platform/animation/AnimatorOverrideController.h"

#include <algorithm>

namespace Platform::Animation {

bool AnimatorOverrideController::SetOverride(const std::string& originalName, std::shared_ptr<const AnimationClip> clip) {
    // The base's own clip of that name, before any override of ours.
    std::shared_ptr<const AnimationClip> original;
    // The break leaves only the loop over states; testing `original` ends the loop over layers, so
    // the first match from layer 0 upwards counts.
    if (const auto* machine = stateMachine())
        for (int layer = 0; layer < machine->layerCount() && !original; ++layer)
            for (const auto& state : machine->LayerStates(layer))
                if (state.clip && state.clip->name == originalName) {
                    original = state.clip;
                    break;
                }
    if (!original) return false;
    auto it = std::find_if(overrides_.begin(), overrides_.end(), [&](const auto& entry) { return entry.first == original; });
    if (!clip) {
        if (it != overrides_.end()) overrides_.erase(it);
    } else if (it != overrides_.end()) {
        it->second = std::move(clip);
    } else {
        overrides_.emplace_back(std::move(original), std::move(clip));
    }
    return true;
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::GetOverride(const std::string& originalName) const {
    for (const auto& [original, replacement] : overrides_)
        if (original->name == originalName) return replacement;
    return nullptr;
}

const AnimatorController* AnimatorOverrideController::stateMachine() const {
    return runtimeAnimatorController ? runtimeAnimatorController->stateMachine() : nullptr;
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::ResolveClip(const std::shared_ptr<const AnimationClip>& original) const {
    // A match ends the lookup: with A to B here and A to C in the controller below, A gives B.
    for (const auto& [from, to] : overrides_)
        if (from == original) return to;
    return runtimeAnimatorController ? runtimeAnimatorController->ResolveClip(original) : original;
}

}  // namespace Platform::Animation
