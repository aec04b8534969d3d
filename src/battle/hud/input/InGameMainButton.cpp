/*
 * Picks the main button's icon and label from the current item's concrete type, leaving both
 * untouched for a null item or another type.
 */
#include "src/battle/hud/input/InGameMainButton.h"

#include "src/battle/hud/input/ButtonIcon.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "src/masterdata/WeaponMasterData.h"

namespace Orvik::Battle {

void InGameMainButton::SetCurrentItem(const std::shared_ptr<IInGameItem>& item) {
    if (!item) return;
    if (auto* weapon = dynamic_cast<const InGameWeaponItem*>(item.get())) {
        // The icon needs master data but the label doesn't, so a weapon without it still changes
        // the label and keeps the previous icon.
        if (weapon->MasterData()) ShowIcon(weapon->MasterData()->MainButtonIconAsset());
        if (auto* text = label.get()) text->SetText(AttackLabel);
        return;
    }
    if (auto* kit = dynamic_cast<const InGameMedicalKitItem*>(item.get())) {
        if (kit->MasterData()) ShowIcon(kit->MasterData()->MainButtonIconAsset());
        if (auto* text = label.get()) text->SetText(HealSelfLabel);
    }
}

void InGameMainButton::ShowIcon(const Platform::Assets::AssetReference& reference) { ShowButtonIcon(icon.get(), reference); }

}  // namespace Orvik::Battle
