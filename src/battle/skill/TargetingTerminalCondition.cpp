/*
 * Decides by the run-time type of the owner's contextual action target; a null or destroyed owner
 * gives false, and so does having no target.
 */
#include "src/battle/skill/TargetingTerminalCondition.h"

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"

namespace Orvik::Battle {

bool TargetingTerminalCondition::CanTrigger(CharacterBehaviour* owner) const {
    if (!owner || owner->IsDestroyed()) return false;
    return dynamic_cast<LockDeviceTerminal*>(owner->ContextualActionTarget()) != nullptr;
}

}  // namespace Orvik::Battle
