/*
 * Turns requests to idle, move, jump, attack or use a skill into animation actions for the base
 * controller, and publishes the coarse movement event as it does so. Awake fills the list that
 * SetStateById searches, and Start begins with the plain idle. Move also chooses a base speed and
 * a scale range for the action it starts. UpdateHorizontalVelocity later reads that pair to match
 * the playback rate to the body's real speed, so the two methods work through shared state and not
 * through arguments.
 */
#include "src/battle/body/RunnerAnimationController.h"

#include <stdexcept>

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "src/addressable/AssetLoader.h"

namespace Orvik::Battle {

using Platform::Core::Time;
using Platform::Math::Vector3;

namespace {

// An action left unset on the template stays null in the copy, so the null checks elsewhere behave
// the same for both.
std::shared_ptr<CharacterAnimationAction> RunnerCopyOf(const std::shared_ptr<CharacterAnimationAction>& action) {
    return action ? std::make_shared<CharacterAnimationAction>(*action) : nullptr;
}

// Only the left side may be null. Callers pass *currentAction on the right, so a current action
// must exist before they call.
bool Matches(const AbstractCharacterAnimationController::ActionPtr& action, const CharacterAnimationAction& other) {
    return action && action->Match(other);
}

}  // namespace

RunnerAnimationController::RunnerAnimationController() : assetLoader(std::make_unique<AssetLoader>()) {}

// The copy gets records of its own, so that record identity (the jump, the melee steps) is per body.
RunnerAnimationController::RunnerAnimationController(const RunnerAnimationController& other)
    : AbstractCharacterAnimationController(other),
      IBasicActionAnimationController(other),
      IRunnerAnimationController(other),
      IAttackerAnimationController(other),
      idleAction(RunnerCopyOf(other.idleAction)),
      idleVariationAction(RunnerCopyOf(other.idleVariationAction)),
      idleVariationWaitTime(other.idleVariationWaitTime),
      walkActionComposite(other.walkActionComposite),
      runAction(RunnerCopyOf(other.runAction)),
      dyingIdleAction(RunnerCopyOf(other.dyingIdleAction)),
      dyingWalkAction(RunnerCopyOf(other.dyingWalkAction)),
      jumpAction(RunnerCopyOf(other.jumpAction)),
      meleeAction1(RunnerCopyOf(other.meleeAction1)),
      meleeAction2(RunnerCopyOf(other.meleeAction2)),
      meleeAction3(RunnerCopyOf(other.meleeAction3)),
      damageAction(RunnerCopyOf(other.damageAction)),
      skillAction(RunnerCopyOf(other.skillAction)),
      runSpeedBase(other.runSpeedBase),
      runSpeedThreshold(other.runSpeedThreshold),
      runSpeedScaleRange(other.runSpeedScaleRange),
      walkSpeedBase(other.walkSpeedBase),
      walkSpeedScaleRange(other.walkSpeedScaleRange),
      assetLoader(std::make_unique<AssetLoader>()) {}

// Defined here and not in the header, where AssetLoader is only forward declared: unique_ptr needs
// the complete type to delete it.
RunnerAnimationController::~RunnerAnimationController() = default;

void RunnerAnimationController::RemapReferences(const Platform::Core::CloneMap& map) {
    AbstractCharacterAnimationController::RemapReferences(map);
}

void RunnerAnimationController::Awake() {
    // The list shares this body's own records and may hold nulls, which SetStateById skips. The
    // walk actions are not in it, so they need a separate lookup.
    AllActions = {idleAction,   idleVariationAction, runAction,    dyingIdleAction, dyingWalkAction, jumpAction,
                  meleeAction1, meleeAction2,        meleeAction3, damageAction,    skillAction};
}

void RunnerAnimationController::Start() { Idle(CharacterMovement::Walk); }

void RunnerAnimationController::OnDestroy() { assetLoader->Dispose(); }

void RunnerAnimationController::SelectScaleRange(const CharacterAnimationAction& action) {
    if (Matches(runAction, action)) {
        currentBaseSpeed = runSpeedBase * KilometresPerHourToMetresPerSecond;
        currentScaleRange = runSpeedScaleRange;
    } else if (walkActionComposite.Match(action.Id)) {
        currentBaseSpeed = walkSpeedBase * KilometresPerHourToMetresPerSecond;
        currentScaleRange = walkSpeedScaleRange;
    } else {
        // Equal limits of 1 make the clamp return 1 at whatever speed the body has.
        currentBaseSpeed = 1.0f;
        currentScaleRange = {1.0f, 1.0f};
    }
}

// Forces a state by id. Priority is cleared before the start so that the action playing until now
// does not hold the new one back. The movement event is left as it was, and an unknown id changes
// nothing.
void RunnerAnimationController::SetStateById(const std::string& animationStateId) {
    for (const auto& action : AllActions) {
        if (!action || !action->Match(animationStateId)) continue;
        ClearPriority();
        SelectScaleRange(*action);
        StartAction(action, true);
        break;
    }
    if (walkActionComposite.Match(animationStateId)) {
        ClearPriority();
        auto action = walkActionComposite.GetAction(animationStateId);
        SelectScaleRange(*action);
        StartAction(action, true);
    }
}

// With the run values, 11.11 m/s (40 km/h) over 8.33 gives a rate of about 1.33. At 1.39 m/s (5
// km/h) the quotient is about 0.17 and is raised to the lower limit of 0.9.
void RunnerAnimationController::UpdateHorizontalVelocity(Vector3 horizontalVelocity) {
    if (currentAction->ScaleByVelocity) {
        SetAnimationSpeed(Platform::Math::Mathf::Clamp(horizontalVelocity.magnitude() / currentBaseSpeed, currentScaleRange.x,
                                                       currentScaleRange.y));
    } else if (animator) {
        animator->speed = currentAction->Scale;
    }
}

// Relies on Idle being called repeatedly, since each call decides only what should play now. A
// running variation is kept until its end, then the plain idle returns and a new wait is drawn. If
// a variation ends at 20 s and the draw is 6, the next can start once the time is past 26 s.
RunnerAnimationController::ActionPtr RunnerAnimationController::ChooseIdle() {
    if (Matches(idleVariationAction, *currentAction)) {
        if (!IsCurrentActionEnd()) return idleVariationAction;
        // The next variation waits from the end of this one.
        idleVariationChangeAt = Time::time() + Platform::Math::Random::Range(idleVariationWaitTime.x, idleVariationWaitTime.y);
        return idleAction;
    }
    if (Matches(idleAction, *currentAction))
        return Time::time() > idleVariationChangeAt && idleVariationAction ? idleVariationAction : idleAction;
    // Coming from some other action, the plain idle is started first; a variation can only follow
    // on a later call.
    return idleAction;
}

void RunnerAnimationController::Idle(CharacterMovement characterMovement) {
    runnerActionEvent.SetValue(RunnerActionEventType::None);
    switch (characterMovement) {
        case CharacterMovement::Walk:
        case CharacterMovement::Run:
        case CharacterMovement::Sneak: StartAction(ChooseIdle(), true); return;
        case CharacterMovement::Dying: DieIdle(); return;
    }
    // Reached only with a value outside the four modes, as each case above returns.
    throw std::out_of_range("characterMovement");
}

// Real speed and not the mode separates walking from running: below 5 km/h, about 1.39 m/s, even
// Run mode walks, and above it Sneak runs. The aiming flag is ignored.
void RunnerAnimationController::Move(CharacterMovement characterMovement, Vector3 localHorizontalVelocity, bool) {
    ActionPtr action;
    switch (characterMovement) {
        case CharacterMovement::Walk:
        case CharacterMovement::Run:
        case CharacterMovement::Sneak:
            if (localHorizontalVelocity.magnitude() >= runSpeedThreshold * KilometresPerHourToMetresPerSecond) {
                runnerActionEvent.SetValue(RunnerActionEventType::Run);
                action = runAction;
            } else {
                runnerActionEvent.SetValue(RunnerActionEventType::Walk);
                // Only walking looks at direction. Purely sideways motion has z = 0 and counts as
                // forward.
                action = localHorizontalVelocity.z < 0 ? walkActionComposite.Back() : walkActionComposite.Forward();
            }
            break;
        case CharacterMovement::Dying:
            runnerActionEvent.SetValue(RunnerActionEventType::None);
            // A dying mob keeps the still pose even while it moves.
            DieIdle();
            return;
        default: throw std::out_of_range("characterMovement");
    }
    // With no action set the current one plays on, although the event has already been reported.
    if (!action) return;
    SelectScaleRange(*action);
    StartAction(action, true);
}

void RunnerAnimationController::Jump() {
    runnerActionEvent.SetValue(RunnerActionEventType::None);
    StartAction(jumpAction, true);
}

void RunnerAnimationController::JumpFall() {
    runnerActionEvent.SetValue(RunnerActionEventType::None);
    StartAction(jumpAction, true);
}

// Jump and JumpFall start the same record, so ending it covers both ways of leaving the ground.
void RunnerAnimationController::Land() { EndAction(jumpAction); }

void RunnerAnimationController::Skill() {
    runnerActionEvent.SetValue(RunnerActionEventType::None);
    StartAction(skillAction, false);
}

void RunnerAnimationController::Dying() { DieIdle(); }

void RunnerAnimationController::DieIdle() {
    runnerActionEvent.SetValue(RunnerActionEventType::None);
    StartAction(dyingIdleAction, true);
}

// Steps repeat in threes: index 3 gives 0 and plays the first action again, index 4 the second.
void RunnerAnimationController::Melee(int index) {
    runnerActionEvent.SetValue(RunnerActionEventType::None);
    switch (index % 3) {
        case 0: StartAction(meleeAction1, true); return;
        case 1: StartAction(meleeAction2, true); return;
        case 2: StartAction(meleeAction3, true); return;
        default: return;  // a negative index plays nothing
    }
}

// Gives up the priority of a melee step only while that step is still current. If another action
// has taken over, nothing is reset, so a late call does not disturb it.
void RunnerAnimationController::MeleeEnd() {
    for (const auto* melee : {&meleeAction1, &meleeAction2, &meleeAction3}) {
        if (Matches(*melee, *currentAction)) {
            ResetPriority((*melee)->Priority);
            return;
        }
    }
}

}  // namespace Orvik::Battle
