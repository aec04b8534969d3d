/*
 * Subscribes to the attack event of a target given the effect and starts a chain for that target
 * when it fires. Subscriptions for all targets share one list and are disposed together on
 * destroy.
 */
#include "src/battle/skill/ChainOnAttackedSkillEffect.h"

#include "platform/core/Object.h"
#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

void ChainOnAttackedSkillEffect::Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) {
    if (!target) return;
    Platform::Core::Ref<CharacterBehaviour> watched(target);
    watches_.push_back(target->OnAttacked().Subscribe([this, watched](CharacterBehaviour*) {
        if (auto* live = watched.get()) Chain(live);
    }));
}

void ChainOnAttackedSkillEffect::OnDestroy() {
    // The callbacks capture this component, so they must end with it.
    for (auto& watch : watches_)
        if (watch) watch->Dispose();
    watches_.clear();
}

}  // namespace Orvik::Battle
