/*
 * Turns presses into trigger requests and, on Trigger, has the owner use the kit if item and owner
 * allow it.
 */
#include "src/battle/skill/MedicalKit.h"

#include <memory>

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/battle/skill/InGameMedicalKitItem.h"

namespace Orvik::Battle {

MedicalKit::MedicalKit() {
    survivorMotionType = SurvivorMotionType::MedicalKit;
    reach = 0.0f;
    inputSubscription_ = inputTrigger.Subscribe([this](bool pressed) {
        if (pressed) onTriggerRequest.OnNext(true);
    });
}

// The handler captures this, so a copy needs a subscription of its own rather than the source's.
MedicalKit::MedicalKit(const MedicalKit& other) : AbstractWeapon(other) {
    inputSubscription_ = inputTrigger.Subscribe([this](bool pressed) {
        if (pressed) onTriggerRequest.OnNext(true);
    });
}

MedicalKit::~MedicalKit() {
    if (inputSubscription_) inputSubscription_->Dispose();
}

void MedicalKit::Input(bool trigger) { inputTrigger.SetValue(trigger); }

void MedicalKit::Trigger(const Vector3& /*forward*/) {
    auto* owner = Owner();
    if (!owner || !owner->Inventory) return;
    // The cast gives null when the current item is of another kind, so that case ends at the same
    // check as a kit with no uses left.
    auto item = std::dynamic_pointer_cast<InGameMedicalKitItem>(owner->Inventory->Find(owner->CurrentItemId()));
    if (!item || item->UseCount() < 1) return;
    if (!owner->IsInjured() || owner->IsJumping()) return;
    owner->UseMedicalKit();
}

}  // namespace Orvik::Battle
