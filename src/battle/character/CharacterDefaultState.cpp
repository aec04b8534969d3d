/*
 * Drives a playable character from its input record, one step at a time. Start launches a sequence
 * that may wait for a get-up action, and steps do nothing until it sets actionEnabled. After that,
 * the context's attacking flag picks the step: the attacking one strips the input down to the
 * attack press, the default one also allows possession and aimed fire. Both move the character
 * first and then branch on its role. End clears the attacking flag and cancels the sequence.
 */
#include "src/battle/character/CharacterDefaultState.h"

#include <stdexcept>

#include "platform/async/PlayerLoopAwaits.h"
#include "src/battle/character/ICharacterStateContext.h"
#include "src/battle/character/InGameCharacterInput.h"

namespace Orvik::Battle {

using MasterData::InGameCharacterRole;

CharacterDefaultState::~CharacterDefaultState() {
    // A state dropped without End must not leave its start sequence waiting on it.
    if (!cts.IsCancellationRequested()) cts.Cancel();
}

void CharacterDefaultState::Start() { StartSequence(cts.Token()).Forget(); }

Platform::Async::Task<> CharacterDefaultState::StartSequence(Platform::Async::CancellationToken token) {
    Context.BodyResetKillerTransformationAnimation();
    if (Context.ControlEnabled()) Context.SetVirtualPadLayout();
    // Hit points come before movement: at 0 the character goes to Dying even if its movement
    // already says so, and at 1 it stays here.
    if (Context.ActualHp() < 1) {
        Context.SetState(CharacterStateType::Dying);
    } else if (Context.Movement() == CharacterMovement::Dying) {
        // Getting back up after a revival: no input until the get-up action has ended.
        if (Context.BodyGetUp()) {
            // Checked from the next frame on: the body reports the get-up as its action only then.
            co_await Platform::Async::NextFrame(token);
            // The predicate captures the context and not this, so polling it reads nothing from
            // the state object.
            auto* context = &Context;
            auto getUp = Platform::Async::WaitUntil([context] { return context->BodyIsCurrentActionEnd(); }, token);
            co_await getUp;
        }
        // Also reached when BodyGetUp returns false: the wait is skipped, but the movement must
        // still leave Dying.
        Context.SetMovement(CharacterMovement::Run);
    }
    actionEnabled = true;
}

void CharacterDefaultState::End() {
    // The flag lives in the context and outlasts this state; left set, it would send the next
    // default state straight into AttackingStep.
    Context.SetAttacking(false);
    if (!cts.IsCancellationRequested()) cts.Cancel();
    cts.Dispose();
}

void CharacterDefaultState::AfterInputUpdate(float deltaTime) {
    if (!actionEnabled) return;
    if (Context.Attacking())
        AttackingStep(deltaTime);
    else
        DefaultStep(deltaTime);
}

void CharacterDefaultState::AttackingStep(float deltaTime) {
    // This is the context's own record, not a copy, so clearing it affects later readers too. The
    // attack press is read first because ClearButtons would wipe it: with attack and possess both
    // down, only attack is left.
    auto& input = Context.CurrentInput();
    // During an attack motion only the attack press reaches the body.
    const bool attack = input.Buttons.AttackPressed();
    input.ClearButtons();
    input.Buttons.SetAttackPressed(attack);
    Context.Move(input, deltaTime);
    switch (Context.StateRole()) {
    case InGameCharacterRole::Killer: return;
    case InGameCharacterRole::Survivor:
    case InGameCharacterRole::Mob:
    case InGameCharacterRole::ImmortalKiller:
    case InGameCharacterRole::MimicSurvivor:
        if (!Context.HasWeapon()) return;
        if (Context.IsAimingRequired()) Context.UpdateFocus();
        // The attack restriction is not consulted once a motion plays.
        Context.WeaponInput(attack);
        return;
    }
    throw std::out_of_range("CharacterRole");
}

void CharacterDefaultState::DefaultStep(float deltaTime) {
    auto& input = Context.CurrentInput();
    Context.Move(input, deltaTime);
    // A restricted press becomes false but is still passed to WeaponInput, so the weapon gets a
    // value in each step that reaches it.
    const bool attack = input.Buttons.AttackPressed() && !Context.IsAttackRestricted();
    switch (Context.StateRole()) {
    case InGameCharacterRole::Killer:
        if (input.Buttons.PossessPressed()) Context.TriggerPossession();
        return;
    case InGameCharacterRole::Survivor:
    case InGameCharacterRole::MimicSurvivor:
        if (!Context.HasWeapon()) return;
        if (Context.IsAimingRequired()) {
            // Refreshed before AimedFiring, which compares the focus time with the auto-fire
            // threshold.
            Context.UpdateFocus();
            AimedFiring();
        } else {
            Context.WeaponInput(attack);
        }
        return;
    case InGameCharacterRole::Mob:
        if (input.Buttons.PossessPressed()) Context.TriggerPossession();
        if (Context.HasWeapon()) Context.WeaponInput(attack);
        return;
    case InGameCharacterRole::ImmortalKiller:
        if (Context.HasWeapon()) Context.WeaponInput(attack);
        return;
    }
    throw std::out_of_range("CharacterRole");
}

void CharacterDefaultState::AimedFiring() {
    const auto item = Context.AttachedWeaponItem();
    if (!item) return;
    const bool restricted = Context.IsAttackRestricted();
    const bool autoFire = Context.AutoFireEnabled() && !restricted && item->BulletCount >= 1 && item->CanAutoFire &&
                          Context.CurrentFocusTime() > Context.AutoFireFocusTime();
    const bool press = Context.CurrentInput().Buttons.AttackPressed() && !restricted;
    // With no press and no latch the turn is not awaited, and only auto-fire can shoot. Example: a
    // press while the body turns sets the latch and sends nothing to the weapon; next step the
    // button is up but the body is ready, so the latch fires and is cleared; the step after sends
    // false unless auto-fire applies.
    if ((!cancelAttackTrigger && !press) || (Context.BodyIsIKEnabled() && Context.BodyIsReadyFireRotaion())) {
        const bool fire = cancelAttackTrigger || press || autoFire;
        if (fire) Context.StandUpAndRun();
        Context.WeaponInput(fire);
        cancelAttackTrigger = false;
    } else {
        // The body is still turning: keep the press for the first step it is ready.
        cancelAttackTrigger = true;
    }
}

}  // namespace Orvik::Battle
