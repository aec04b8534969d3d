/*
 * Forwards to a normal and a possession controller and publishes which of them is current.
 * SwitchAnimationController is the one place that enables and disables the pair; cloning and Awake
 * merely point current at the normal one. Queries go through current and tolerate its being null,
 * while commands bypass it and go to both, so the controller that is off has received the same
 * state, priority, aim and weapon requests by the time a switch makes it current.
 */
#include "src/battle/body/PossessionableCharacterAnimationController.h"

#include "platform/reactive/Operators.h"
#include "src/battle/body/AbstractCharacterAnimationController.h"

namespace Orvik::Battle {

// The copy still points at the source's two controllers until RemapReferences runs, and its
// current starts out null instead of following the source's active one.
PossessionableCharacterAnimationController::PossessionableCharacterAnimationController(
    const PossessionableCharacterAnimationController& other)
    : ICharacterAnimationController(other), normal(other.normal), possession(other.possession) {}

void PossessionableCharacterAnimationController::RemapReferences(const Platform::Core::CloneMap& map) {
    normal = map.Map(normal);
    possession = map.Map(possession);
    // Set here as well as in Awake, so a clone already answers from its own normal controller
    // before it wakes.
    current.SetValue(normal);
}

// Leaves the enabled flags of both controllers as they are; the owner has to call
// SwitchAnimationController to bring them in line, as the mob body does at the end of its Awake.
void PossessionableCharacterAnimationController::Awake() { current.SetValue(normal); }

// Either controller may be missing. Switching to a missing one still disables the other and makes
// current null, after which queries answer false or an empty string.
void PossessionableCharacterAnimationController::SwitchAnimationController(bool isPossessed) {
    AbstractCharacterAnimationController* on = isPossessed ? possession : normal;
    AbstractCharacterAnimationController* off = isPossessed ? normal : possession;
    // Enabled before it is published, so subscribers to the switch receive a controller that is
    // already on.
    if (on) on->SetEnabled(true);
    // Followed before the other one goes quiet, so the Id it drops on disabling is never heard.
    current.SetValue(on);
    if (off) off->SetEnabled(false);
}

// Reads of a front without an active controller answer as an idle controller would.
bool PossessionableCharacterAnimationController::IsReadyToAction() const { return Current() && Current()->IsReadyToAction(); }
bool PossessionableCharacterAnimationController::AimIKEnabled() const { return Current() && Current()->AimIKEnabled(); }
bool PossessionableCharacterAnimationController::AimIKActive() const { return Current() && Current()->AimIKActive(); }
bool PossessionableCharacterAnimationController::AimIKAcceptable() const { return Current() && Current()->AimIKAcceptable(); }
std::string PossessionableCharacterAnimationController::CurrentActionId() const {
    return Current() ? Current()->CurrentActionId() : std::string();
}
bool PossessionableCharacterAnimationController::ForwardMove() const { return Current() && Current()->ForwardMove(); }
bool PossessionableCharacterAnimationController::IsExclusiveAction() const { return Current() && Current()->IsExclusiveAction(); }
bool PossessionableCharacterAnimationController::IsCurrentActionEnd() const { return Current() && Current()->IsCurrentActionEnd(); }

// A subscriber stays subscribed across switches: each new controller replaces the inner stream,
// and Switch drops the previous one, so states of the controller that was left are no longer
// delivered.
Platform::Reactive::Observable<std::string> PossessionableCharacterAnimationController::OnStateChanged() const {
    Platform::Reactive::Observable<AbstractCharacterAnimationController*> controllers = current;
    return controllers
        .Select([](AbstractCharacterAnimationController* const& controller) -> Platform::Reactive::Observable<std::string> {
            // An empty stream completes at once, but that ends just the inner one; the subscriber
            // hears the next controller as usual.
            if (!controller) return Platform::Reactive::Observable<std::string>::Empty();
            return controller->OnStateChanged();
        })
        .Switch();
}

void PossessionableCharacterAnimationController::SetStateById(const std::string& animationStateId) {
    if (normal) normal->SetStateById(animationStateId);
    if (possession) possession->SetStateById(animationStateId);
}
void PossessionableCharacterAnimationController::ResetPriority(int priority) {
    if (normal) normal->ResetPriority(priority);
    if (possession) possession->ResetPriority(priority);
}
void PossessionableCharacterAnimationController::ResetPriorityLessThan(int priority) {
    if (normal) normal->ResetPriorityLessThan(priority);
    if (possession) possession->ResetPriorityLessThan(priority);
}
void PossessionableCharacterAnimationController::ClearPriority() {
    if (normal) normal->ClearPriority();
    if (possession) possession->ClearPriority();
}
void PossessionableCharacterAnimationController::DisableAimIK() {
    if (normal) normal->DisableAimIK();
    if (possession) possession->DisableAimIK();
}
void PossessionableCharacterAnimationController::EnableAimIK() {
    if (normal) normal->EnableAimIK();
    if (possession) possession->EnableAimIK();
}
void PossessionableCharacterAnimationController::Focus(Platform::Math::Vector3 aimingTarget) {
    if (normal) normal->Focus(aimingTarget);
    if (possession) possession->Focus(aimingTarget);
}
void PossessionableCharacterAnimationController::SetWeapon(AbstractWeapon* weapon) {
    if (normal) normal->SetWeapon(weapon);
    if (possession) possession->SetWeapon(weapon);
}

}  // namespace Orvik::Battle
