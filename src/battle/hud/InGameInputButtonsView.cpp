/*
 * Keeps the enabled buttons as one bit mask and mirrors a character's attack restriction through a
 * subscription that is replaced with each new character.
 */
#include "src/battle/hud/InGameInputButtonsView.h"

#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

InGameInputButtonsView::~InGameInputButtonsView() {
    // The handler captures this object's address, so the subscription must end with it.
    if (restrictionSubscription_) restrictionSubscription_->Dispose();
}

void InGameInputButtonsView::EnableButton(ButtonActionType actionType, bool value) {
    enabled_ = value ? enabled_ | actionType : enabled_ & ~actionType;
}

bool InGameInputButtonsView::IsButtonEnabled(ButtonActionType actionType) const {
    // None is ruled out because an empty mask would pass the comparison; a combined mask needs all
    // its bits enabled.
    return actionType != ButtonActionType::None && (enabled_ & actionType) == actionType;
}

void InGameInputButtonsView::SetAttackRestricted(CharacterBehaviour* character) {
    if (restrictionSubscription_) restrictionSubscription_->Dispose();
    restrictionSubscription_ = nullptr;
    attackRestricted_ = character && character->IsAttackRestricted();
    if (!character) return;
    Platform::Core::Ref<CharacterBehaviour> followed(character);
    restrictionSubscription_ = character->OnIsAttackRestricted().Subscribe([this, followed](auto) {
        if (auto* c = followed.get()) attackRestricted_ = c->IsAttackRestricted();
    });
}

}  // namespace Orvik::Battle
