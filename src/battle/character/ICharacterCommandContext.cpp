/*
 * Copies what the composition holds into the character's current weapon and item record. Each kind
 * except None writes both values, so the weapon and the item id change together.
 */
#include "src/battle/character/ICharacterCommandContext.h"

namespace Orvik::Battle {

void ICharacterCommandContext::RecordHeldModel(const std::string& loadedKitItemId) {
    HeldModel held = CompositionHeldModel();
    switch (held.Kind) {
    case HeldModelKind::None: return;
    case HeldModelKind::Weapon:
        SetCurrentWeaponMasterData(held.WeaponMasterData);
        SetCurrentItemId(held.ItemId);
        return;
    case HeldModelKind::DefaultWeapon:
        SetCurrentWeaponMasterData(DefaultWeaponMasterData());
        SetCurrentItemId("");
        return;
    case HeldModelKind::MedicalKit:
        // A character holding a medical kit counts as holding its default weapon.
        SetCurrentWeaponMasterData(DefaultWeaponMasterData());
        // The id passed by the caller wins; an empty one falls back to the composition's.
        SetCurrentItemId(loadedKitItemId.empty() ? held.ItemId : loadedKitItemId);
        return;
    }
}

}  // namespace Orvik::Battle
