/*
 * Chooses which action a floating body plays and how fast. Movement calls pick a composite's
 * direction from the local velocity, SelectScaleRange stores the base speed and limits belonging
 * to that action, and the Apply methods divide the velocity by that base and clamp the result.
 * UpdateVelocity repeats only the speed step, while SetStateById starts an action from its id
 * alone.
 */
#include "src/battle/body/FloaterCharacterAnimationController.h"

#include "platform/math/Mathf.h"

namespace Orvik::Battle {

using Platform::Math::Mathf;
using Platform::Math::Vector3;

namespace {

// Copies the record itself, not just the pointer; an action left unset stays null.
std::shared_ptr<CharacterAnimationAction> FloaterCopyOf(const std::shared_ptr<CharacterAnimationAction>& action) {
    return action ? std::make_shared<CharacterAnimationAction>(*action) : nullptr;
}

// Drops the vertical part and the sign, so moving backwards or sideways gives the same speed as
// moving forwards.
float HorizontalLength(const Vector3& v) { return Vector3{v.x, 0.0f, v.z}.magnitude(); }

}  // namespace

// The current base speed and range are not taken over: a copy starts at 1 and {1, 1} until an
// action selects its own.
FloaterCharacterAnimationController::FloaterCharacterAnimationController(const FloaterCharacterAnimationController& other)
    : AbstractCharacterAnimationController(other),
      quietIdleAction(FloaterCopyOf(other.quietIdleAction)),
      quietStartAction(FloaterCopyOf(other.quietStartAction)),
      quietEndAction(FloaterCopyOf(other.quietEndAction)),
      walkActionComposite(other.walkActionComposite),
      dyingAction(FloaterCopyOf(other.dyingAction)),
      idleAction(FloaterCopyOf(other.idleAction)),
      moveActionComposite(other.moveActionComposite),
      damageAction(FloaterCopyOf(other.damageAction)),
      skillAction(FloaterCopyOf(other.skillAction)),
      poseAction(FloaterCopyOf(other.poseAction)),
      walkSpeedBase(other.walkSpeedBase),
      walkSpeedScaleRange(other.walkSpeedScaleRange),
      moveSpeedBase(other.moveSpeedBase),
      moveSpeedScaleRange(other.moveSpeedScaleRange) {}

void FloaterCharacterAnimationController::Awake() {
    // The pose is left out on purpose: a remote peer never replays it on a floating mob.
    AllActions = {quietIdleAction, quietStartAction, quietEndAction, dyingAction, idleAction, damageAction, skillAction};
}

void FloaterCharacterAnimationController::QuietIdle() { StartAction(quietIdleAction, true); }
void FloaterCharacterAnimationController::QuietStart() { StartAction(quietStartAction, true); }
void FloaterCharacterAnimationController::QuietEnd() { StartAction(quietEndAction, true); }
void FloaterCharacterAnimationController::Idle() { StartAction(idleAction, true); }
void FloaterCharacterAnimationController::Pose() { StartAction(poseAction, true); }
void FloaterCharacterAnimationController::Dying() { StartAction(dyingAction, true); }
void FloaterCharacterAnimationController::Skill() { StartAction(skillAction, false); }

void FloaterCharacterAnimationController::SelectScaleRange(const CharacterAnimationAction& action) {
    if (walkActionComposite.Match(action.Id)) {
        // The base is set in km/h but velocities are in m/s: the default 3 km/h becomes about
        // 0.833 m/s.
        currentBaseSpeed = walkSpeedBase * KmhToMetresPerSecond;
        currentScaleRange = walkSpeedScaleRange;
    } else if (moveActionComposite.Match(action.Id)) {
        currentBaseSpeed = moveSpeedBase * KmhToMetresPerSecond;
        currentScaleRange = moveSpeedScaleRange;
    } else {
        currentBaseSpeed = 1.0f;
        // With both limits at 1 the clamp gives 1 for whatever velocity comes in, so an action
        // that is not movement plays at normal speed.
        currentScaleRange = {1.0f, 1.0f};
    }
}

void FloaterCharacterAnimationController::ApplyQuietSpeed(const Vector3& velocity) {
    // With the walking defaults, 1.5 m/s gives 1.5 / 0.833 = 1.8, 3 m/s gives 3.6 and is cut to
    // 2.5, and standing still gives 0.2 rather than a frozen pose.
    SetAnimationSpeed(Mathf::Clamp(HorizontalLength(velocity) / currentBaseSpeed, currentScaleRange.x, currentScaleRange.y));
}

// Uses the same strict threshold tests as Move, so the formula fits the action Move picks; a
// velocity exactly on a threshold counts as level flight.
void FloaterCharacterAnimationController::ApplyFloatingSpeed(const Vector3& velocity) {
    const auto& composite = moveActionComposite;
    float speed;
    if (velocity.y > composite.RiseThreshold) {
        // The scale is applied after the clamp, so the final speed may lie outside the range.
        speed = Mathf::Clamp(velocity.y / currentBaseSpeed, currentScaleRange.x, currentScaleRange.y) * composite.RiseScale;
    } else if (velocity.y < -composite.DownThreshold) {
        // Negative speeds clamp to the minimum, so every descent plays alike.
        speed = Mathf::Clamp(velocity.y / currentBaseSpeed, currentScaleRange.x, currentScaleRange.y) * composite.DownScale;
    } else {
        speed = Mathf::Clamp(HorizontalLength(velocity) / currentBaseSpeed, currentScaleRange.x, currentScaleRange.y);
    }
    SetAnimationSpeed(speed);
}

void FloaterCharacterAnimationController::QuietMove(Vector3 localHorizontalVelocity) {
    ApplyQuietSpeed(localHorizontalVelocity);
    // Only the sign of z decides: purely sideways movement, with z at 0, plays Back.
    auto action = localHorizontalVelocity.z > 0.0f ? walkActionComposite.Forward() : walkActionComposite.Back();
    SelectScaleRange(*action);
    StartAction(action, true);
}

void FloaterCharacterAnimationController::Move(Vector3 localVelocity) {
    const auto& composite = moveActionComposite;
    // Vertical movement is tested first, so a body climbing faster than the threshold plays Rise
    // however fast it also moves forward.
    if (localVelocity.y > composite.RiseThreshold || localVelocity.y < -composite.DownThreshold) {
        auto action = localVelocity.y > composite.RiseThreshold ? composite.Rise() : composite.Down();
        SelectScaleRange(*action);
        StartAction(action, true);
        ApplyFloatingSpeed(localVelocity);
        return;
    }
    ApplyFloatingSpeed(localVelocity);
    auto action = localVelocity.z > 0.0f ? composite.Forward() : composite.Back();
    SelectScaleRange(*action);
    StartAction(action, true);
}

void FloaterCharacterAnimationController::UpdateVelocity(Vector3 velocity) {
    // Goes by the action playing, not by the velocity, so height changes do not affect the speed
    // of a walk.
    if (moveActionComposite.Match(currentAction->Id)) ApplyFloatingSpeed(velocity);
    else ApplyQuietSpeed(velocity);
}

void FloaterCharacterAnimationController::StartById(const ActionPtr& action) {
    ClearPriority();
    StartAction(action, true);
    SelectScaleRange(*action);
}

// Plain actions are searched in AllActions, skipping unset ones. Movement actions are built anew
// on each request and so cannot be listed there; the composites recognise their ids instead. An id
// that nothing matches leaves the current action playing.
void FloaterCharacterAnimationController::SetStateById(const std::string& animationStateId) {
    for (const auto& action : AllActions) {
        if (!action || action->Id != animationStateId) continue;
        StartById(action);
        break;
    }
    if (walkActionComposite.Match(animationStateId)) StartById(walkActionComposite.GetAction(animationStateId));
    if (moveActionComposite.Match(animationStateId)) StartById(moveActionComposite.GetAction(animationStateId));
}

}  // namespace Orvik::Battle
