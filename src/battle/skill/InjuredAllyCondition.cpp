/*
 * Searches the environment's characters for one hurt ally near the owner and stops at the first
 * match.
 */
#include "src/battle/skill/InjuredAllyCondition.h"

#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

// Uses owner without a null check; CanTrigger has made that check before the loop.
bool InjuredAllyCondition::IsCandidate(CharacterBehaviour* owner, CharacterBehaviour* character) const {
    if (!character || character->IsDestroyed()) return false;
    if (!owner->AreSameContext(character->gameObject())) return false;
    if (ignoreSelf && character == owner) return false;
    if (ignoreDying && character->IsDeadOrDying()) return false;
    return character->IsAlly(owner);
}

bool InjuredAllyCondition::CanTrigger(CharacterBehaviour* owner) const {
    auto* environment = GameEnvironment::Instance();
    if (!owner || owner->IsDestroyed() || !environment) return false;
    const auto origin = owner->transform()->position();
    for (auto* character : environment->Characters()) {
        if (!IsCandidate(owner, character)) continue;
        // Squared lengths are compared: a distance of 10 allows up to 100, and an ally exactly at
        // the limit counts.
        if ((character->transform()->position() - origin).sqrMagnitude() > distance * distance) continue;
        const auto* machine = character->StateMachine();
        // With ignoreDying off, IsCandidate lets the dead through, so they are excluded here. A
        // character without a state machine counts as not dead.
        const bool dead = machine && machine->CurrentStateType() == CharacterStateType::Dead;
        if (!dead && character->ActualHp() < character->MaxHp()) return true;
    }
    return false;
}

}  // namespace Orvik::Battle
