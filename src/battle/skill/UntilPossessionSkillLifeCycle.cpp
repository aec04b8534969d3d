/*
 * Disposes when the owner's possession target changes to null; a switch from one target to another
 * keeps it going.
 */
#include "src/battle/skill/UntilPossessionSkillLifeCycle.h"

#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

void UntilPossessionSkillLifeCycle::Attach(CharacterBehaviour* owner) {
    if (!owner) return;
    Disposable.Add(owner->OnPossessionTargetChanged().Subscribe([this](CharacterBehaviour* target) {
        if (!target) Dispose();
    }));
}

}  // namespace Orvik::Battle
