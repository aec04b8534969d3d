/*
 * Walks the controller's state machine layer by layer and gathers the clips its states play,
 * passing each through ResolveClip, so replaced clips are listed instead of the originals.
 */
#include "platform/animation/RuntimeAnimatorController.h"

#include <algorithm>

#include "platform/animation/AnimatorController.h"

namespace Platform::Animation {

std::vector<std::shared_ptr<const AnimationClip>> RuntimeAnimatorController::animationClips() const {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    const auto* machine = stateMachine();
    if (!machine) return clips;
    for (int layer = 0; layer < machine->layerCount(); ++layer)
        for (const auto& state : machine->LayerStates(layer)) {
            auto clip = ResolveClip(state.clip);
            // Duplicates are judged by pointer after resolving, so two states whose clips resolve
            // to one object add it once; null results are skipped.
            if (clip && std::find(clips.begin(), clips.end(), clip) == clips.end()) clips.push_back(std::move(clip));
        }
    return clips;
}

}  // namespace Platform::Animation
