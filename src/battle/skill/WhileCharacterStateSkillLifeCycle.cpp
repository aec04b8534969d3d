/*
 * Tests each state that the owner's stream reports, and a report of characterStateType itself
 * keeps it running; without an owner it subscribes to nothing.
 */
#include "src/battle/skill/WhileCharacterStateSkillLifeCycle.h"

#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

void WhileCharacterStateSkillLifeCycle::Attach(CharacterBehaviour* owner) {
    if (!owner) return;
    Disposable.Add(owner->OnStateChanged().Subscribe([this](CharacterStateType state) {
        if (state != characterStateType) Dispose();
    }));
}

}  // namespace Orvik::Battle
