/*
 * Fires when a nearby character is attacked, by subscribing to the attack stream of each character
 * in the owner's context. Attach covers the characters already present and then those that spawn
 * later; Follow sets up one subscription per victim. Filters and distance are judged at the time
 * of the attack, not when following starts.
 */
#include "src/battle/skill/NearCharacterTakenDamageSkillTrigger.h"

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

void NearCharacterTakenDamageSkillTrigger::Attach(CharacterBehaviour* owner) {
    auto* environment = GameEnvironment::Instance();
    if (!owner || !environment) return;
    for (auto* character : environment->characters()) Follow(owner, character);
    // The callback can outlive the owner, so it holds a reference that is checked on each spawn
    // rather than a raw pointer.
    Platform::Core::Ref<CharacterBehaviour> ownerRef(owner);
    Platform::Reactive::AddTo(environment->OnSpawnCharacter().Subscribe([this, ownerRef](CharacterBehaviour* spawned) {
        if (auto* current = ownerRef.get()) Follow(current, spawned);
    }), this);
}

void NearCharacterTakenDamageSkillTrigger::Follow(CharacterBehaviour* owner, CharacterBehaviour* victim) {
    // Context is checked only here, once per victim; the attack callback does not repeat it.
    if (!victim || victim->IsDestroyed() || !owner->AreSameContext(victim->gameObject())) return;
    Platform::Core::Ref<CharacterBehaviour> ownerRef(owner);
    Platform::Core::Ref<CharacterBehaviour> victimRef(victim);
    auto subscription = victim->OnAttacked().Subscribe([this, ownerRef, victimRef](CharacterBehaviour* attacker) {
        auto* current = ownerRef.get();
        auto* attacked = victimRef.get();
        if (!current || !attacked) return;
        if (!takenDamageCharacterFilter.IsTarget(attacked)) return;
        if (!attackerFilter.IsTarget(attacker)) return;
        // Measured from the victim to the owner; the attacker's distance plays no part.
        if ((attacked->transform()->position() - current->transform()->position()).magnitude() > range) return;
        Fire();
    });
    // Ends with whichever goes first, the trigger or the victim.
    Platform::Reactive::AddTo(subscription, this);
    Platform::Reactive::AddTo(subscription, victim);
}

}  // namespace Orvik::Battle
