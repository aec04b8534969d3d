/*
 * Drives a healing from the healer's side. Construction resolves the target and listens for its
 * actions, Start opens the healing and sets up the display, FixedUpdate cancels the work once a
 * condition fails, and End closes it all again. The target is resolved afresh at each step because
 * it can vanish in between, while the pointer kept in targetCharacter goes to both the opening and
 * the closing call.
 */
#include "src/battle/character/CharacterHealingState.h"

#include "src/battle/character/CharacterBehaviourHealingTarget.h"
#include "src/battle/character/CharacterWorkBreakOff.h"
#include "src/battle/character/ICharacterWorkContext.h"
#include "src/battle/character/IInGameProgressView.h"

namespace Orvik::Battle {

CharacterHealingState::CharacterHealingState(ICharacterWorkContext& context, TargetResolver target)
    : Context(context), target(std::move(target)) {
    auto* healed = Target();
    selfHealing = healed == &Context;
    if (healed) targetCharacter = healed->WorkCharacter();
    // Self-healing makes no subscription, so the healer's own acting never sets targetIsMoving.
    if (healed && !selfHealing) {
        targetSubscriptions.Add(
            healed->OnWorkTargetActing().Subscribe([this](Platform::Reactive::Unit) { targetIsMoving = true; }));
    }
}

// The callback captures this, so the subscription must end with the state even when End was never
// called.
CharacterHealingState::~CharacterHealingState() { targetSubscriptions.Dispose(); }

void CharacterHealingState::Start() {
    Context.WorkStartHealing(targetCharacter);
    auto* healed = Target();
    // Only a revive puts the held item away; healing a standing ally or oneself keeps it in hand.
    if (healed && healed->WorkIsDeadOrDying()) {
        Context.WorkDisableAimIK();
        Context.WorkHideWeapon();
    }
    if (Context.WorkControlEnabled()) {
        taskProgression = Context.WorkFindTaskProgression();
        Context.WorkHideInventoryView();
    }
    if (taskProgression) {
        taskProgression->SetLabel(Label, healed ? healed->WorkPlayerName() : std::string());
        taskProgression->SetTarget(healed ? healed->WorkHealingTarget() : nullptr);
    }
}

void CharacterHealingState::End() {
    targetSubscriptions.Dispose();
    // Runs whether or not Start hid the weapon, as that choice is not remembered.
    Context.WorkShowWeapon();
    Context.WorkEndHealing(targetCharacter);
    if (taskProgression) taskProgression->SetTarget(nullptr);
}

void CharacterHealingState::FixedUpdate() {
    auto* healed = Target();
    bool breakOff = CharacterWorkBreakOff::InputBreaksOff(Context.WorkInput(), !selfHealing);
    // A healed character that is gone can no longer be healed.
    breakOff = breakOff || !healed || healed->WorkIsJumping();
    if (!selfHealing) breakOff = breakOff || !Context.WorkContextualTargetIsCharacter() || targetIsMoving;
    if (breakOff) Context.WorkCancel();
}

void CharacterHealingState::AfterInputUpdate(float deltaTime) { Context.WorkDoNotMove(deltaTime); }

}  // namespace Orvik::Battle
