/*
 * Polls the owner on each Update and disposes when it is dead or dying; a missing owner ends
 * nothing.
 */
#include "src/battle/skill/UntilDeadOrDyingSkillLifeCycle.h"

#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

void UntilDeadOrDyingSkillLifeCycle::Update() {
    if (auto* owner = owner_.get(); owner && owner->IsDeadOrDying()) Dispose();
}

}  // namespace Orvik::Battle
