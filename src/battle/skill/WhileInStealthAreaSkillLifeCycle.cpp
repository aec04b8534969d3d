/*
 * Follows the owner's stealth area stream and disposes itself on a false; a true changes nothing,
 * and a null owner leaves it unsubscribed.
 */
#include "src/battle/skill/WhileInStealthAreaSkillLifeCycle.h"

#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

void WhileInStealthAreaSkillLifeCycle::Attach(CharacterBehaviour* owner) {
    if (!owner) return;
    Disposable.Add(owner->OnChangedInStealthArea().Subscribe([this](bool inside) {
        if (!inside) Dispose();
    }));
}

}  // namespace Orvik::Battle
