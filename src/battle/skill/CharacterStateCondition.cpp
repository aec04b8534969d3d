/*
 * Looks the owner's current state up in the list of blocking states.
 */
#include "src/battle/skill/CharacterStateCondition.h"

#include <algorithm>

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"

namespace Orvik::Battle {

bool CharacterStateCondition::CanTrigger(CharacterBehaviour* owner) const {
    const auto* machine = owner ? owner->StateMachine() : nullptr;
    // Without an owner or a state machine the state counts as Initial, so the condition then fails
    // only if Initial is listed.
    const auto current = machine ? machine->CurrentStateType() : CharacterStateType::Initial;
    return std::find(blockStates.begin(), blockStates.end(), current) == blockStates.end();
}

}  // namespace Orvik::Battle
