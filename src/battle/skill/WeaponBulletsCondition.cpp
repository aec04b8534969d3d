/*
 * Judges the weapon's kind first and its bullet count after. Melee weapons always fail, and
 * medical kits need allowMedicalKit.
 */
#include "src/battle/skill/WeaponBulletsCondition.h"

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractWeapon.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/MedicalKit.h"
#include "src/battle/skill/MeleeWeapon.h"

namespace Orvik::Battle {

bool WeaponBulletsCondition::CanTrigger(CharacterBehaviour* owner) const {
    auto* weapon = owner && !owner->IsDestroyed() ? owner->Weapon() : nullptr;
    if (dynamic_cast<MeleeWeapon*>(weapon)) return false;
    if (dynamic_cast<MedicalKit*>(weapon) && !allowMedicalKit) return false;
    // From here on the count matters, so a weapon item is required.
    if (!underMaxBulelts) return true;
    const auto* item = weapon ? weapon->AttachedWeaponItem().get() : nullptr;
    if (!item) return false;
    // remainNoBullets demands an empty weapon; otherwise anything below the maximum will do. With
    // a maximum of 6, a count of 5 passes and 6 fails.
    if (remainNoBullets) return item->BulletCount() == 0;
    return item->BulletCount() < item->MaxUseCount();
}

}  // namespace Orvik::Battle
