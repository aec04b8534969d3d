#include "src/battle/skill/MedicalKit.h"

#include <memory>

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/battle/skill/InGameMedicalKitItem.h"

namespace Orvik::Battle {

MedicalKit::MedicalKit() { survivorMotionType = SurvivorMotionType::MedicalKit; }

void MedicalKit::Input(bool trigger) {
    if (trigger == lastInput_) return;
    lastInput_ = trigger;
    onTriggerRequest.OnNext(trigger);
}

void MedicalKit::Trigger(const Vector3& /*forward*/) {
    auto* owner = Owner();
    if (!owner || !owner->Inventory) return;
    auto item = std::dynamic_pointer_cast<InGameMedicalKitItem>(owner->Inventory->Find(owner->CurrentItemId()));
    if (!item || item->UseCount() < 1) return;
    if (!owner->IsInjured() || owner->IsJumping()) return;
    owner->UseMedicalKit();
}

}  // namespace Orvik::Battle
