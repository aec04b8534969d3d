/*
 * Turns contacts with the trigger sphere into onEnter and onExit events for characters. Both
 * trigger callbacks ask Passing for the character behind the collider, and a null answer ends them
 * there. An accepted enter adds an entry to targets and an accepted exit takes one out. Dispose
 * hands the entries still held to LetEveryoneGo.
 */
#include "src/battle/skill/SphereSkillRange.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/physics/Collider.h"
#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

CharacterBehaviour* SphereSkillRange::Passing(Platform::Physics::Collider* other) const {
    auto* owner = Owner.get();
    if (isDisposed || !owner || !other) return nullptr;
    auto* character = other->GetComponentInParent<CharacterBehaviour>();
    if (!character || character->IsDestroyRequested()) return nullptr;
    if (!owner->AreSameContext(character->gameObject()) || !filter.IsTarget(character)) return nullptr;
    switch (skillTarget) {
        case SkillTarget::Ally: return owner->IsAlly(character) ? character : nullptr;
        case SkillTarget::Enemy: return owner->IsEnemy(*character) ? character : nullptr;
        case SkillTarget::Both: return character;
    }
    throw std::invalid_argument("SphereSkillRange: unknown skill target");
}

void SphereSkillRange::OnTriggerEnter(Platform::Physics::Collider* other) {
    auto* character = Passing(other);
    if (!character) return;
    onEnter.OnNext(character);
    targets.emplace_back(character);
}

void SphereSkillRange::OnTriggerExit(Platform::Physics::Collider* other) {
    auto* character = Passing(other);
    if (!character) return;
    onExit.OnNext(character);
    // Erases one entry, not all that match: a character with two colliders inside has two entries,
    // and one is left after the first collider goes.
    auto found = std::find_if(targets.begin(), targets.end(), [&](const auto& held) { return held.get() == character; });
    if (found != targets.end()) targets.erase(found);
}

void SphereSkillRange::Dispose() {
    if (isDisposed) return;
    // Set before letting go, so that a trigger callback arriving meanwhile gets null from Passing.
    isDisposed = true;
    LetEveryoneGo(targets);
}

}  // namespace Orvik::Battle
