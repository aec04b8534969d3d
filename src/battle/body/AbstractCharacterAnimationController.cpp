/*
 * Decides which requested animation action plays and keeps the animator, aim solver and held
 * weapon in step with it. A request enters through StartAction, which records it by priority and
 * either plays it or leaves it waiting; ResetPriority removes a record and can hand the next one
 * back to StartAction. Switching aim on or off resubmits the current action so that its other
 * state is chosen. LateUpdate closes the loop: it works out the aim weight, then readiness, and
 * then drops an action that has played out.
 */
#include "src/battle/body/AbstractCharacterAnimationController.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ik/AimIK.h"
#include "platform/ik/LookAtIK.h"
#include "src/battle/skill/AbstractWeapon.h"

namespace Orvik::Battle {

using Platform::Animation::Animator;
using Platform::Animation::AnimatorClipInfo;

// currentAction starts as a blank action rather than null, because the inline getters and
// StartAction dereference it unchecked. OnDisable puts a blank one back for the same reason.
AbstractCharacterAnimationController::AbstractCharacterAnimationController()
    : currentAction(std::make_shared<CharacterAnimationAction>()) {}

// A copy is a fresh controller of the copied model: its own published Id, nothing held yet.
AbstractCharacterAnimationController::AbstractCharacterAnimationController(const AbstractCharacterAnimationController& other)
    : ICharacterAnimationController(other),
      animator(other.animator),
      lookAtIK(other.lookAtIK),
      aimIK(other.aimIK),
      lookAtIKWeight(other.lookAtIKWeight),
      aimIKTarget(other.aimIKTarget),
      speedMultiplierEnabled(other.speedMultiplierEnabled),
      currentAction(std::make_shared<CharacterAnimationAction>()) {}

// The copy constructor takes over pointers to the source model's parts; this swaps them for their
// counterparts in the map. The weapon needs no entry, since a copy starts without one.
void AbstractCharacterAnimationController::RemapReferences(const Platform::Core::CloneMap& map) {
    animator = map.Map(animator);
    lookAtIK = map.Map(lookAtIK);
    aimIK = map.Map(aimIK);
    aimIKTarget = map.Map(aimIKTarget);
}

// The pointer goes stale once that priority is reset or cleared, so look it up again rather than
// keep it.
const AbstractCharacterAnimationController::PriorityEntry* AbstractCharacterAnimationController::EntryAt(int priority) const {
    auto it = priorityMap.find(priority);
    return it == priorityMap.end() ? nullptr : &it->second;
}

bool AbstractCharacterAnimationController::IsReadyToAction() const { return isReadyToAction; }

Platform::Reactive::Observable<std::string> AbstractCharacterAnimationController::OnStateChanged() const {
    return currentActionId;
}

// Looks at layer 0 alone. While a cross-fade still reports the outgoing state the hash differs, so
// the new action does not count as ended, and a looping state never does. The expected hash
// follows targetAimIKWeight, which LateUpdate refreshes, not aimIKEnabled directly.
bool AbstractCharacterAnimationController::IsCurrentActionEnd() const {
    if (!animator || !animator->runtimeAnimatorController || animator->layerCount() == 0) return false;
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    int expected = targetAimIKWeight > 0 ? currentAction->AimIKStateHash() : currentAction->StateHash();
    return info.shortNameHash == expected && !info.loop && info.normalizedTime >= 1.0f;
}

bool AbstractCharacterAnimationController::AnimatorActive() const {
    return animator && animator->gameObject() && animator->gameObject()->activeInHierarchy();
}

// A request can be refused, stored to wait, or stored and made current. With currentPriority 5, a
// request at 3 is stored and waits, while one at 5 or 7 takes over at once.
void AbstractCharacterAnimationController::StartAction(ActionPtr action, bool keepEndFrame, bool immediately,
                                                       bool offset, float fixedTimeOffset) {
    if (!action) return;
    // Chosen by the action playing before this call: its aim state decides whether aim IK is active.
    const bool aimed = AimIKActive();
    const std::string& stateName = aimed ? action->AimIKState : action->State;
    const bool sameId = action->Id == currentAction->Id;
    const bool sameState = stateName == currentAnimatorState;

    // Asking again for what is already playing swaps in the new record and returns, so the clip is
    // not restarted.
    if (sameId && sameState && !action->AllowSameState) {
        currentAction = action;
        return;
    }
    const auto& cancelIds = currentAction->CancelActionIdsWhilePlaying;
    // The listed ids are the ones turned away while the current action still runs. Returning
    // before the map is written means a refused request is forgotten and will not resume later.
    if (cancelIds && !IsCurrentActionEnd()) {
        for (const auto& id : *cancelIds)
            if (id == action->Id) return;
    }

    priorityMap[action->Priority] = PriorityEntry{action, keepEndFrame};
    if (action->Priority < currentPriority) return;

    const std::string state = stateName;  // the reference may be into the action being replaced
    currentPriority = action->Priority;
    currentAction = action;
    currentActionId.SetValue(action->Id);
    currentKeepEndFrame = keepEndFrame;
    currentAnimatorState = state;
    SetIsBreathEnabled(action->IsPlayBreathVoice);

    // An animator without a controller yet (its set still loading) has nothing to play.
    if (AnimatorActive() && !state.empty() && animator->runtimeAnimatorController) {
        const int hash = aimed ? action->AimIKStateHash() : action->StateHash();
        bool known = false;
        for (int layer = 0; layer < animator->layerCount() && !known; ++layer) known = animator->HasState(layer, hash);
        // An unknown state plays nothing, yet the action has already become current and keeps its
        // priority.
        if (!known) {
            Platform::Core::Debug::LogWarning("Animator state not found: " + state, this);
        } else if (action->BlendTime > 0 && !sameId && !immediately && !offset) {
            animator->CrossFadeInFixedTime(hash, action->BlendTime, -1);
        } else if (offset) {
            animator->CrossFadeInFixedTime(hash, action->BlendTime, -1, fixedTimeOffset);
        } else {
            // Reached without a blend time, on an immediate request, or when the id is unchanged,
            // as when aim is switched on or off.
            animator->Play(hash, -1, 0.0f);
        }
    }

    scaleByVelocity = action->ScaleByVelocity;
    if (weapon) ApplyWeaponVisibility(action->HideWeapon);
    // A velocity-scaled action keeps the previous animator speed until SetAnimationSpeed is called
    // for it.
    if (!scaleByVelocity) SetAnimationSpeed(action->Scale);
}

void AbstractCharacterAnimationController::ApplyWeaponVisibility(bool hide) {
    if (hide)
        weapon->HideWeaponModel();
    else
        weapon->ShowWeaponModel();
}

// Compared by pointer, not by id: if B has replaced A at the same priority, a late end of A leaves
// B in place.
void AbstractCharacterAnimationController::EndAction(const ActionPtr& action) {
    if (!action) return;
    auto it = priorityMap.find(action->Priority);
    if (it != priorityMap.end() && it->second.action == action) ResetPriority(action->Priority);
}

// Direction and rate travel separately: the parameter carries just the sign and the animator's
// speed the size. A reversed action at scale 1.5 gives -1 and 1.5.
void AbstractCharacterAnimationController::SetAnimationSpeed(float speed) {
    if (!speedMultiplierEnabled || !AnimatorActive()) return;
    if (!speedMultiplierHash) speedMultiplierHash = Animator::StringToHash("SpeedMultiplier");
    animator->SetFloat(*speedMultiplierHash, currentAction->Reverse ? -1.0f : 1.0f);
    animator->speed = speed;
}

// With entries at 2 and 5, resetting 5 resumes 2, while resetting 2 leaves 5 playing. When nothing
// is left the current action plays on, but at priority 0, so a request at 0 or above can replace
// it.
void AbstractCharacterAnimationController::ResetPriority(int priority) {
    priorityMap.erase(priority);
    if (priorityMap.empty()) {
        currentPriority = 0;
        return;
    }
    auto top = std::prev(priorityMap.end());
    currentPriority = top->first;
    // Only the end of the one on top brings back the one below it.
    if (top->first < priority) {
        // Copied out first, because StartAction writes to this same slot of the map.
        PriorityEntry entry = top->second;
        StartAction(entry.action, entry.keepEndFrame, false, false, 0.0f);
    }
}

// Going upwards leaves no lower priority from zero up to be restarted in passing: with 1 and 2
// held and a limit of 3, both go and neither is resumed.
void AbstractCharacterAnimationController::ResetPriorityLessThan(int priority) {
    for (int i = 0; i < priority; ++i) ResetPriority(i);
}

void AbstractCharacterAnimationController::ClearPriority() {
    priorityMap.clear();
    currentPriority = 0;
}

// The flag must be set before StartAction, which reads it to choose between the plain and the aim
// state. Readiness is withdrawn until LateUpdate finds full aim weight, or finds that the action
// takes no aim.
void AbstractCharacterAnimationController::EnableAimIK() {
    if (!aimIK || aimIKEnabled) return;
    aimIKEnabled = true;
    isReadyToAction = false;
    aimIK->solver.target = aimIKTarget;
    ActionPtr action = currentAction;
    StartAction(action, currentKeepEndFrame, true, false, 0.0f);
}

void AbstractCharacterAnimationController::DisableAimIK() {
    if (!aimIKEnabled) return;
    aimIKEnabled = false;
    isReadyToAction = false;
    ActionPtr action = currentAction;
    StartAction(action, currentKeepEndFrame, false, false, 0.0f);
}

void AbstractCharacterAnimationController::Focus(Platform::Math::Vector3 aimingTarget) {
    if (aimIKTarget) aimIKTarget->SetPosition(aimingTarget);
}

// The model is not shown or hidden here; the next action that StartAction lets through does that.
void AbstractCharacterAnimationController::SetWeapon(AbstractWeapon* held) { weapon = held; }

void AbstractCharacterAnimationController::SetIKCrampWeight(float f) {
    if (aimIK) aimIK->solver.clampWeight = f;
}

void AbstractCharacterAnimationController::OnEnable() {
    if (animator) animator->SetEnabled(true);
}

void AbstractCharacterAnimationController::OnDisable() {
    if (animator) animator->SetEnabled(false);
    currentPriority = 0;
    currentAction = std::make_shared<CharacterAnimationAction>();
    currentActionId.SetValue(std::string());
}

void AbstractCharacterAnimationController::Update() {
    if (lookAtIK) lookAtIK->solver.SetIKPositionWeight(lookAtIKWeight);
}

// Needs a non-null aimIK, which LateUpdate checks. Outside a transition the weight is 1 or 0.
// Inside one, an incoming aim state whose clips weigh 0.3 against a plain outgoing state gives
// 0.3. With aim disabled the factor makes it 0 even in mid-fade.
void AbstractCharacterAnimationController::UpdateAimIKWeight() {
    targetAimIKWeight = aimIKEnabled ? 1.0f : 0.0f;
    float w;
    float factor;
    if (animator && animator->runtimeAnimatorController && animator->layerCount() > 0 && animator->IsInTransition(0)) {
        // Inside a cross-fade the weight is the share of the aim states in it.
        w = 0.0f;
        auto addShare = [&](int stateHash, bool next) {
            for (const auto& action : AllActions) {
                if (!action || action->AimIKStateHash() != stateHash) continue;
                if (!action->AimIKState.empty()) {
                    if (next)
                        animator->GetNextAnimatorClipInfo(0, clipBuffer);
                    else
                        animator->GetCurrentAnimatorClipInfo(0, clipBuffer);
                    for (const auto& clip : clipBuffer) w += clip.weight;
                }
                // Actions may share an aim state; stopping at the first match counts its clips
                // once.
                break;
            }
        };
        addShare(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, false);
        addShare(animator->GetNextAnimatorStateInfo(0).shortNameHash, true);
        factor = targetAimIKWeight;
    } else {
        w = targetAimIKWeight;
        factor = AimIKAcceptable() ? 1.0f : 0.0f;
    }
    aimIKWeight = w * factor;
    aimIK->solver.SetIKPositionWeight(aimIKWeight);
}

void AbstractCharacterAnimationController::LateUpdate() {
    if (aimIK) {
        UpdateAimIKWeight();
        auto* aimed = aimIK->solver.transform;
        // Below full weight the axis is the body's forward in the aimed transform's own space,
        // recomputed as that transform moves; at full weight it is fixed to local Y.
        if (aimIKWeight < 1.0f) {
            if (aimed) aimIK->solver.axis = aimed->InverseTransformDirection(transform()->forward());
        } else {
            aimIK->solver.axis = Platform::Math::Vector3(0, 1, 0);
        }
    }
    if (!IsReadyToAction() && (!AimIKActive() || aimIKWeight >= 1.0f)) isReadyToAction = true;
    // An action started with keepEndFrame is not ended here: it holds its last frame and its
    // priority until a caller resets it.
    if (!currentKeepEndFrame && IsCurrentActionEnd()) ResetPriority(currentPriority);
}

}  // namespace Orvik::Battle
