/*
 * Chooses which animation plays and how fast from a local velocity or from a replicated Id. Move
 * picks rise, fall, run or walk, and StartMove then selects the matching base speed and scale
 * range, starts the action and sets the playback speed. UpdateVelocity reuses the base and range
 * chosen last, so they must always be selected before it runs. SetStateById selects them too,
 * because a replayed state does not pass through Move.
 */
#include "src/battle/body/ImmortalKillerCharacterAnimationController.h"

#include "platform/math/Mathf.h"

namespace Orvik::Battle {

using Platform::Math::Mathf;
using Platform::Math::Vector3;

namespace {

// Makes a separate action object for each clone, so changes to one controller's action do not show
// in another's; an unset action stays null.
std::shared_ptr<CharacterAnimationAction> ImmortalCopyOf(const std::shared_ptr<CharacterAnimationAction>& action) {
    return action ? std::make_shared<CharacterAnimationAction>(*action) : nullptr;
}

}  // namespace

ImmortalKillerCharacterAnimationController::ImmortalKillerCharacterAnimationController(
    const ImmortalKillerCharacterAnimationController& other)
    : AbstractCharacterAnimationController(other),
      psychologyAction(ImmortalCopyOf(other.psychologyAction)),
      idleAction(ImmortalCopyOf(other.idleAction)),
      riseAction(ImmortalCopyOf(other.riseAction)),
      fallAction(ImmortalCopyOf(other.fallAction)),
      meleeAction(ImmortalCopyOf(other.meleeAction)),
      skillAction(ImmortalCopyOf(other.skillAction)),
      stunAction(ImmortalCopyOf(other.stunAction)),
      poseAction(ImmortalCopyOf(other.poseAction)),
      walkActions(other.walkActions),
      runActions(other.runActions),
      walkSpeedBase(other.walkSpeedBase),
      walkSpeedScaleRange(other.walkSpeedScaleRange),
      runSpeedBase(other.runSpeedBase),
      runSpeedScaleRange(other.runSpeedScaleRange),
      runSpeedThreshold(other.runSpeedThreshold),
      riseSpeedThreshold(other.riseSpeedThreshold),
      fallSpeedThreshold(other.fallSpeedThreshold) {}

void ImmortalKillerCharacterAnimationController::Awake() {
    // Holds the single actions only. The walk and run sets are left out, and SetStateById searches
    // them separately.
    AllActions = {idleAction, psychologyAction, riseAction, fallAction, meleeAction, skillAction, stunAction, poseAction};
}

void ImmortalKillerCharacterAnimationController::Idle() { StartAction(idleAction, true); }
void ImmortalKillerCharacterAnimationController::Pose() { StartAction(poseAction, true); }
void ImmortalKillerCharacterAnimationController::Skill() { StartAction(skillAction, false); }
void ImmortalKillerCharacterAnimationController::Psychology() { StartAction(psychologyAction, false); }
void ImmortalKillerCharacterAnimationController::Melee(int /*index*/) { StartAction(meleeAction, true); }
void ImmortalKillerCharacterAnimationController::Stun() { StartAction(stunAction, true); }
// It has no dying action of its own.
void ImmortalKillerCharacterAnimationController::Dying() { StartAction(stunAction, true); }

void ImmortalKillerCharacterAnimationController::MeleeEnd() {
    // The priority is reset only while the melee is still the current action, so a late end does
    // not disturb whatever has replaced it. StunEnd follows the same rule.
    if (meleeAction && currentAction->Match(*meleeAction)) ResetPriority(meleeAction->Priority);
}

void ImmortalKillerCharacterAnimationController::StunEnd() {
    if (stunAction && currentAction->Match(*stunAction)) ResetPriority(stunAction->Priority);
}

void ImmortalKillerCharacterAnimationController::SelectScaleRange(const CharacterAnimationAction& action) {
    if (walkActions.Match(action.Id)) {
        currentBaseSpeed = walkSpeedBase * KmhToMetresPerSecond;
        currentScaleRange = walkSpeedScaleRange;
    } else if (runActions.Match(action.Id)) {
        currentBaseSpeed = runSpeedBase * KmhToMetresPerSecond;
        currentScaleRange = runSpeedScaleRange;
    } else {
        currentBaseSpeed = 1.0f;
        currentScaleRange = {1.0f, 1.0f};
    }
}

bool ImmortalKillerCharacterAnimationController::Rising(const Vector3& v) const {
    // The threshold is in km/h and the velocity in m/s: the default of 1 km/h is about 0.278 m/s,
    // so vertical speeds from -0.278 to 0.278 count as neither rising nor falling.
    return v.y > riseSpeedThreshold * KmhToMetresPerSecond;
}

bool ImmortalKillerCharacterAnimationController::Falling(const Vector3& v) const {
    return v.y < -fallSpeedThreshold * KmhToMetresPerSecond;
}

void ImmortalKillerCharacterAnimationController::StartMove(const ActionPtr& action, const Vector3& localVelocity) {
    // An unset action leaves the current animation, base speed and range untouched.
    if (!action) return;
    SelectScaleRange(*action);
    StartAction(action, true);
    UpdateVelocity(localVelocity);
}

void ImmortalKillerCharacterAnimationController::Move(Vector3 localVelocity) {
    // Vertical movement is tested first, so a fast horizontal move that also rises plays the rise
    // and not the run.
    if (Rising(localVelocity)) {
        StartMove(riseAction, localVelocity);
    } else if (Falling(localVelocity)) {
        StartMove(fallAction, localVelocity);
    } else if (Vector3{localVelocity.x, 0.0f, localVelocity.z}.magnitude() >= runSpeedThreshold * KmhToMetresPerSecond) {
        // Whatever the direction, it moves forward.
        StartMove(runActions.Forward(), localVelocity);
    } else {
        StartMove(walkActions.Forward(), localVelocity);
    }
}

void ImmortalKillerCharacterAnimationController::UpdateVelocity(Vector3 localVelocity) {
    float value = Rising(localVelocity) || Falling(localVelocity)
                      ? localVelocity.y
                      : Vector3{localVelocity.x, 0.0f, localVelocity.z}.magnitude();
    // With the default run settings, 6 km/h is 1.667 m/s, and 1.667 / 0.833 plays at 2.0; 10 km/h
    // would give 3.33 and is held at 2.5. The lower bound also keeps a negative falling speed from
    // giving a negative playback speed.
    SetAnimationSpeed(Mathf::Clamp(value / currentBaseSpeed, currentScaleRange.x, currentScaleRange.y));
}

void ImmortalKillerCharacterAnimationController::SetStateById(const std::string& animationStateId) {
    auto startById = [this](const ActionPtr& action) {
        // Cleared before the start so that the priority of what played before does not hold back
        // the replayed state.
        ClearPriority();
        StartAction(action, true);
        SelectScaleRange(*action);
    };
    for (const auto& action : AllActions) {
        if (!action || action->Id != animationStateId) continue;
        startById(action);
        return;
    }
    // Reached only when no single action has this Id; an Id found nowhere changes nothing.
    if (walkActions.Match(animationStateId)) startById(walkActions.GetAction(animationStateId));
    if (runActions.Match(animationStateId)) startById(runActions.GetAction(animationStateId));
}

}  // namespace Orvik::Battle
