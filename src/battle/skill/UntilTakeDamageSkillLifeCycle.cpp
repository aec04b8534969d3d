/*
 * Disposes on the first OnAttacked event, whichever character it carries; without an owner nothing
 * is subscribed.
 */
#include "src/battle/skill/UntilTakeDamageSkillLifeCycle.h"

#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

void UntilTakeDamageSkillLifeCycle::Attach(CharacterBehaviour* owner) {
    if (!owner) return;
    Disposable.Add(owner->OnAttacked().Subscribe([this](CharacterBehaviour*) { Dispose(); }));
}

}  // namespace Orvik::Battle
