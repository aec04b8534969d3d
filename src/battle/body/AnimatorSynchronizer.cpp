/*
 * Copies the master's layer 0 state and normalized time onto each slave in LateUpdate, skipping
 * animators that have no controller or layers.
 */
#include "src/battle/body/AnimatorSynchronizer.h"

#include "platform/animation/Animator.h"

namespace Orvik::Battle {

void AnimatorSynchronizer::RemapReferences(const Platform::Core::CloneMap& map) {
    master = map.Map(master);
    for (auto*& slave : slaves) slave = map.Map(slave);
}

void AnimatorSynchronizer::LateUpdate() {
    if (!master || !master->runtimeAnimatorController || master->layerCount() == 0) return;
    auto info = master->GetCurrentAnimatorStateInfo(0);
    for (auto* slave : slaves) {
        if (!slave || !slave->runtimeAnimatorController || slave->layerCount() == 0) continue;
        // Matched by short name hash: a slave lacking that state is left playing its own.
        if (slave->HasState(0, info.shortNameHash)) slave->Play(info.shortNameHash, 0, info.normalizedTime);
    }
}

}  // namespace Orvik::Battle
