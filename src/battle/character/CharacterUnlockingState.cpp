/*
 * Reports the unlocking to the context at both ends of the state and hides the weapon in between.
 * The device is looked up through Target on each use, so one destroyed midway reads as null
 * instead of dangling. A finished unlock leaves by the same cancel request as a broken-off one.
 */
#include "src/battle/character/CharacterUnlockingState.h"

#include "src/battle/character/CharacterWorkBreakOff.h"
#include "src/battle/character/ICharacterWorkContext.h"
#include "src/battle/character/IInGameProgressView.h"
#include "src/battle/world/LockDeviceBehaviour.h"

namespace Orvik::Battle {

CharacterUnlockingState::CharacterUnlockingState(ICharacterWorkContext& context, LockDeviceBehaviour* target)
    : Context(context), target(target) {}

LockDeviceBehaviour* CharacterUnlockingState::Target() const { return target.get(); }

void CharacterUnlockingState::Start() {
    Context.WorkStartUnlocking(Target());
    Context.WorkDisableAimIK();
    Context.WorkHideWeapon();
    if (Context.WorkControlEnabled()) {
        progressBar = Context.WorkFindProgressBar();
        Context.WorkHideInventoryView();
    }
    // Stays null without control or when no view is found; then no progress is shown and End has
    // nothing to clear.
    if (progressBar) {
        progressBar->SetLabel(Label, "");
        progressBar->SetTarget(Target());
    }
}

void CharacterUnlockingState::End() {
    // A device destroyed meanwhile is announced as none: the end's readers would touch it.
    Context.WorkEndUnlocking(Target());
    Context.WorkShowWeapon();
    // Detaches the view from the device, since the view is not owned here and may outlast this
    // state.
    if (progressBar) progressBar->SetTarget(nullptr);
}

void CharacterUnlockingState::FixedUpdate() {
    auto* device = Target();
    // Input is tested first, so a break-off is asked for whatever the device's condition; Unlocked
    // is reached only with a live device.
    if (CharacterWorkBreakOff::InputBreaksOff(Context.WorkInput(), true) || !device || device->Unlocked())
        Context.WorkCancel();
}

void CharacterUnlockingState::AfterInputUpdate(float deltaTime) { Context.WorkDoNotMove(deltaTime); }

}  // namespace Orvik::Battle
