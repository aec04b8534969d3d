/*
 * Chooses the animation actions of a survivor, loads one animator override set for each motion
 * type, and blends a light stagger over whatever plays. Awake fills the lookup list and starts the
 * stagger timer, then Start launches the loading, which goes on while other calls arrive. Move
 * stores a base speed and scale range that UpdateHorizontalVelocity reads to set the playback
 * rate. Update carries per-frame state onward: the stagger weight to its animator layer, the idle
 * wait, and the shot's hold to the aim solver.
 */
#include "src/battle/body/SurvivorAnimationController.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/RuntimeAnimatorController.h"
#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Time.h"
#include "platform/ik/AimIK.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "src/addressable/AssetLoader.h"
#include "src/battle/body/StaggerTimer.h"

namespace Orvik::Battle {

using Platform::Animation::RuntimeAnimatorController;
using Platform::Core::Time;
using Platform::Math::Vector3;

namespace {

constexpr float KilometresPerHourToMetresPerSecond = 0.2777778f;

// A null action stays null, so an action missing on the template is also missing on the copy.
std::shared_ptr<CharacterAnimationAction> CopyOf(const std::shared_ptr<CharacterAnimationAction>& action) {
    return action ? std::make_shared<CharacterAnimationAction>(*action) : nullptr;
}

// Tests the numeric range, so None has to stay the lowest motion type and Rifle the highest. The
// loading loop walks the same range and needs its numbers to be without gaps.
bool IsMotionType(SurvivorMotionType type) {
    auto number = static_cast<std::int32_t>(type);
    return number >= static_cast<std::int32_t>(SurvivorMotionType::None) &&
           number <= static_cast<std::int32_t>(SurvivorMotionType::Rifle);
}

}  // namespace

SurvivorAnimationController::SurvivorAnimationController()
    : assetLoader(std::make_unique<AssetLoader>()), lightStaggerTimer(std::make_unique<InGame::StaggerTimer>()) {}

// The copy gets records of its own, so that record identity (the shot, the melee steps) is per body.
SurvivorAnimationController::SurvivorAnimationController(const SurvivorAnimationController& other)
    : AbstractCharacterAnimationController(other),
      idleAction(CopyOf(other.idleAction)),
      idleVariationAction(CopyOf(other.idleVariationAction)),
      idleVariationWaitTime(other.idleVariationWaitTime),
      walkAction(CopyOf(other.walkAction)),
      runAction(CopyOf(other.runAction)),
      aimingWalkActions(other.aimingWalkActions),
      aimingRunActions(other.aimingRunActions),
      sneakIdleAction(CopyOf(other.sneakIdleAction)),
      sneakWalkAction(CopyOf(other.sneakWalkAction)),
      dyingIdleAction(CopyOf(other.dyingIdleAction)),
      dyingWalkAction(CopyOf(other.dyingWalkAction)),
      jumpAction(CopyOf(other.jumpAction)),
      jumpFallAction(CopyOf(other.jumpFallAction)),
      landAction(CopyOf(other.landAction)),
      shotAction(CopyOf(other.shotAction)),
      meleeAction1(CopyOf(other.meleeAction1)),
      meleeAction2(CopyOf(other.meleeAction2)),
      meleeAction3(CopyOf(other.meleeAction3)),
      damageAction(CopyOf(other.damageAction)),
      skillAction(CopyOf(other.skillAction)),
      medicalAction(CopyOf(other.medicalAction)),
      examineAction(CopyOf(other.examineAction)),
      falldownAction(CopyOf(other.falldownAction)),
      getupAction(CopyOf(other.getupAction)),
      loseAction(CopyOf(other.loseAction)),
      poseAction(CopyOf(other.poseAction)),
      noneControllerAsset(other.noneControllerAsset),
      medicalKitControllerAsset(other.medicalKitControllerAsset),
      katanaControllerAsset(other.katanaControllerAsset),
      handGunControllerAsset(other.handGunControllerAsset),
      shotGunControllerAsset(other.shotGunControllerAsset),
      grenadeLauncherControllerAsset(other.grenadeLauncherControllerAsset),
      rifleControllerAsset(other.rifleControllerAsset),
      lightStaggerAnimationLayerName(other.lightStaggerAnimationLayerName),
      runSpeedBase(other.runSpeedBase),
      runSpeedThreshold(other.runSpeedThreshold),
      runSpeedScaleRange(other.runSpeedScaleRange),
      walkSpeedBase(other.walkSpeedBase),
      walkSpeedScaleRange(other.walkSpeedScaleRange),
      sneakSpeedBase(other.sneakSpeedBase),
      sneakSpeedScaleRange(other.sneakSpeedScaleRange),
      assetLoader(std::make_unique<AssetLoader>()),
      lightStaggerTimer(std::make_unique<InGame::StaggerTimer>()) {}

// Defined in this file because unique_ptr needs the complete AssetLoader and StaggerTimer types to
// destroy them.
SurvivorAnimationController::~SurvivorAnimationController() = default;

void SurvivorAnimationController::RemapReferences(const Platform::Core::CloneMap& map) {
    AbstractCharacterAnimationController::RemapReferences(map);
}

void SurvivorAnimationController::Awake() {
    // The aimed walk and run actions live in their composites and not in this list, which is why
    // SetStateById searches twice. Entries may be null.
    AllActions = {idleAction,     idleVariationAction, walkAction,    runAction,      sneakIdleAction, sneakWalkAction,
                  dyingIdleAction, dyingWalkAction,    jumpAction,    jumpFallAction, landAction,      shotAction,
                  meleeAction1,   meleeAction2,        meleeAction3,  damageAction,   skillAction,     medicalAction,
                  examineAction,  falldownAction,      getupAction,   loseAction,     poseAction};
    lightStaggerTimer->Initialize();
    // Without an animator the index is -1, and Update then leaves the layers alone.
    lightStaggerAnimationLayerIndex = animator ? animator->GetLayerIndex(lightStaggerAnimationLayerName) : -1;
}

// The task is not awaited, so actions can be requested before the override sets have arrived.
void SurvivorAnimationController::Start() { LoadOverrideControllers().Forget(); }

void SurvivorAnimationController::OnDestroy() {
    // Ends the fade loop while the timer still exists, as the loop works on it through a plain
    // pointer.
    lightStaggerTimer->Dispose();
    assetLoader->Dispose();
}

const Platform::Assets::AssetReference& SurvivorAnimationController::ControllerAsset(SurvivorMotionType type) const {
    switch (type) {
        case SurvivorMotionType::None: return noneControllerAsset;
        case SurvivorMotionType::MedicalKit: return medicalKitControllerAsset;
        case SurvivorMotionType::Katana: return katanaControllerAsset;
        case SurvivorMotionType::HandGun: return handGunControllerAsset;
        case SurvivorMotionType::ShotGun: return shotGunControllerAsset;
        case SurvivorMotionType::GrenadeLauncher: return grenadeLauncherControllerAsset;
        case SurvivorMotionType::Rifle: return rifleControllerAsset;
    }
    throw std::out_of_range("type");
}

// Loads the sets one after another, in the order of the enum numbers. Each goes into the cache as
// soon as it arrives, so a switch to that type works before the others have finished.
Platform::Async::Task<> SurvivorAnimationController::LoadOverrideControllers() {
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    for (int number = static_cast<int>(SurvivorMotionType::None); number <= static_cast<int>(SurvivorMotionType::Rifle);
         ++number) {
        auto type = static_cast<SurvivorMotionType>(number);
        auto key = ControllerAsset(type).GetRuntimeKey();
        auto load = assetLoader->LoadAsync<RuntimeAnimatorController>(key);
        std::shared_ptr<RuntimeAnimatorController> controller = co_await load;
        // The load itself is given no token. The destroy token goes to this yield, which stands
        // between the end of the load and the write to the cache below.
        co_await Platform::Async::Yield(Platform::Core::PlayerLoopTiming::LastPostLateUpdate, token);
        // What loaded before a failure stays usable; the rest of the loading does not happen.
        if (!controller) throw std::runtime_error("Failed to load the animator override set of motion type " + std::to_string(number));
        animatorOverrideControllersCache[type] = std::move(controller);
    }
    // Set before the switch below: from here on SwitchAnimationController applies a type without
    // also recording it as a pending request.
    loaded = true;
    // A switch asked while the sets were loading is not lost: the last one asked wins over None.
    SwitchAnimationController(requestedMotionType.value_or(SurvivorMotionType::None));
    requestedMotionType.reset();
    // Points into the aimIK component, so it is valid only as long as that component lives. Until
    // loading has finished this line has not run, and Update skips a null solver.
    iKSolver = aimIK ? &aimIK->solver : nullptr;
}

// While loading, the type is remembered and, if its set is already cached, also applied at once.
// LoadOverrideControllers applies the remembered type again at the end. An invalid type throws
// before anything is stored.
void SurvivorAnimationController::SwitchAnimationController(SurvivorMotionType type) {
    if (!IsMotionType(type)) throw std::out_of_range("type");
    if (!loaded) requestedMotionType = type;
    auto it = animatorOverrideControllersCache.find(type);
    // A set that is not cached leaves the present controller in place; that is no error, because
    // the set may still be loading.
    if (it == animatorOverrideControllersCache.end() || !animator) return;
    animator->runtimeAnimatorController = it->second;
}

float SurvivorAnimationController::LightStaggerWeight() const { return lightStaggerTimer->Weight; }

bool SurvivorAnimationController::IsShooting() const { return IsCurrent(shotAction); }
bool SurvivorAnimationController::IsMeleeing() const {
    return IsCurrent(meleeAction1) || IsCurrent(meleeAction2) || IsCurrent(meleeAction3);
}
bool SurvivorAnimationController::IsJumping() const { return IsCurrent(jumpAction) || IsCurrent(jumpFallAction); }

// Chooses the speed at which an action plays at rate 1 and the limits of that rate. The first
// match wins: running, then walking, each with its aimed forms, then the sneaking and dying walks,
// which share one setting. With runSpeedBase at 36 km/h the base is about 10 m/s.
void SurvivorAnimationController::SelectScaleRange(const CharacterAnimationAction& action) {
    if ((runAction && action.Match(*runAction)) || aimingRunActions.Match(action.Id)) {
        currentBaseSpeed = runSpeedBase * KilometresPerHourToMetresPerSecond;
        currentScaleRange = runSpeedScaleRange;
    } else if ((walkAction && action.Match(*walkAction)) || aimingWalkActions.Match(action.Id)) {
        currentBaseSpeed = walkSpeedBase * KilometresPerHourToMetresPerSecond;
        currentScaleRange = walkSpeedScaleRange;
    } else if ((sneakWalkAction && action.Match(*sneakWalkAction)) || (dyingWalkAction && action.Match(*dyingWalkAction))) {
        currentBaseSpeed = sneakSpeedBase * KilometresPerHourToMetresPerSecond;
        currentScaleRange = sneakSpeedScaleRange;
    } else {
        // Both limits are 1, so the velocity has no influence on these actions.
        currentBaseSpeed = 1.0f;
        currentScaleRange = {1.0f, 1.0f};
    }
}

// Starts a state by its exact id, clearing the priority first so that the action playing before
// does not hold it back. If two listed actions share an id, the first in the list wins. An unknown
// id changes nothing.
void SurvivorAnimationController::SetStateById(const std::string& animationStateId) {
    for (const auto& action : AllActions) {
        if (!action || action->Id != animationStateId) continue;
        ClearPriority();
        SelectScaleRange(*action);
        StartAction(action, true);
        break;
    }
    // There is no break here: if both composites knew the id, both would be started and the
    // running one would come last.
    for (const auto* composite : {&aimingWalkActions, &aimingRunActions}) {
        if (!composite->Match(animationStateId)) continue;
        ClearPriority();
        auto action = composite->GetAction(animationStateId);
        StartAction(action, true);
        SelectScaleRange(*action);
    }
}

// The ratio is limited first and multiplied by the action's own Scale afterwards, so the final
// rate may lie outside the range. At 12 m/s with a base of 10, a range that admits 1.2 and a Scale
// of 0.5, the animator runs at 0.6.
void SurvivorAnimationController::UpdateHorizontalVelocity(float horizontalVelocity) {
    if (!animator) return;
    if (scaleByVelocity) {
        float scale = Platform::Math::Mathf::Clamp(horizontalVelocity / currentBaseSpeed, currentScaleRange.x, currentScaleRange.y);
        animator->speed = scale * currentAction->Scale;
    } else {
        animator->speed = currentAction->Scale;
    }
}

void SurvivorAnimationController::Skill() { StartAction(skillAction, false); }
// Shares the skill action, so the two calls look the same on screen.
void SurvivorAnimationController::Offensive() { StartAction(skillAction, false); }

// Plays the same action as Falldown, but clears the priority first so that whatever is playing
// gives way to it.
void SurvivorAnimationController::Dying() {
    ClearPriority();
    StartAction(falldownAction, false, true);
}
void SurvivorAnimationController::Falldown() { StartAction(falldownAction, false, true); }
void SurvivorAnimationController::GetUp() { StartAction(getupAction, false, true); }

void SurvivorAnimationController::MedicalStart() { StartAction(medicalAction, true); }
void SurvivorAnimationController::MedicalEnd() { EndAction(medicalAction); }
void SurvivorAnimationController::ExamineStart() { StartAction(examineAction, true); }
void SurvivorAnimationController::ExamineEnd() { EndAction(examineAction); }
// A heavy stagger takes over the body with the damage action, until HeavyStaggerEnd ends that same
// record.
void SurvivorAnimationController::HeavyStaggerStart() { StartAction(damageAction, true); }
void SurvivorAnimationController::HeavyStaggerEnd() { EndAction(damageAction); }
// Starts no action. It only restarts the weight that Update hands to the stagger layer, so the
// current action plays on.
void SurvivorAnimationController::PlayLightStagger(float duration) { lightStaggerTimer->Apply(duration); }

void SurvivorAnimationController::SneakIdle() { StartAction(sneakIdleAction, true); }
void SurvivorAnimationController::DieIdle() { StartAction(dyingIdleAction, true); }
void SurvivorAnimationController::Lose() { StartAction(loseAction, true); }
void SurvivorAnimationController::Pose() { StartAction(poseAction, true); }
void SurvivorAnimationController::PauseIK(const RecoilParameter&) {}

// Idle has to be called repeatedly for this to move on. Aiming rules out the variation: it cuts a
// running one short and keeps a new one from starting. Otherwise the variation runs to its end and
// gives way to the plain idle.
SurvivorAnimationController::ActionPtr SurvivorAnimationController::ChooseIdle() const {
    if (idleVariationAction && currentAction->Id == idleVariationAction->Id)
        return IsCurrentActionEnd() || aimIKEnabled ? idleAction : idleVariationAction;
    // From another action the plain idle comes first, so a variation never follows a movement
    // directly.
    if (!idleAction || currentAction->Id != idleAction->Id || aimIKEnabled) return idleAction;
    return Time::time() > idleVariationChangeAt && idleVariationAction ? idleVariationAction : idleAction;
}

// Only standing upright has variations; the sneaking and dying modes each have a single idle.
void SurvivorAnimationController::Idle(CharacterMovement characterMovement) {
    switch (characterMovement) {
        case CharacterMovement::Walk:
        case CharacterMovement::Run: StartAction(ChooseIdle(), true); return;
        case CharacterMovement::Sneak: StartAction(sneakIdleAction, true); return;
        case CharacterMovement::Dying: StartAction(dyingIdleAction, true); return;
    }
    throw std::out_of_range("characterMovement");
}

// Picks one of four directions from the velocity in the body's own frame, with x to the right and
// z forward. For x = 1 and z = -3 the z part is larger and negative, which gives Back.
SurvivorAnimationController::ActionPtr SurvivorAnimationController::AimedMove(Vector3 velocity, float speed) const {
    const auto& composite = speed >= runSpeedThreshold * KilometresPerHourToMetresPerSecond ? aimingRunActions : aimingWalkActions;
    // Equal magnitudes count as sideways, so a standstill gives Left.
    if (std::fabs(velocity.x) < std::fabs(velocity.z)) return velocity.z > 0 ? composite.Forward() : composite.Back();
    return velocity.x > 0 ? composite.Right() : composite.Left();
}

// Speed chooses between walking and running only in the Walk and Run modes, where the mode itself
// makes no difference. Sneaking and dying each have one action, whatever the speed, direction or
// aiming.
void SurvivorAnimationController::Move(CharacterMovement characterMovement, Vector3 localHorizontalVelocity, bool aiming) {
    ActionPtr action;
    switch (characterMovement) {
        case CharacterMovement::Walk:
        case CharacterMovement::Run: {
            float speed = localHorizontalVelocity.magnitude();
            if (aiming)
                action = AimedMove(localHorizontalVelocity, speed);
            else
                action = speed >= runSpeedThreshold * KilometresPerHourToMetresPerSecond ? runAction : walkAction;
            break;
        }
        case CharacterMovement::Sneak: action = sneakWalkAction; break;
        case CharacterMovement::Dying: action = dyingWalkAction; break;
        default: throw std::out_of_range("characterMovement");
    }
    // If the chosen action is not set, the current one goes on with its scale range unchanged.
    if (!action) return;
    SelectScaleRange(*action);
    StartAction(action, true);
}

// The run is recognised by the text "Run" in the current action's id, with that exact case.
// Renaming action ids can therefore change how a jump begins.
void SurvivorAnimationController::Jump() {
    // Out of a run the jump takes off part way through, so the stride carries into it.
    if (CurrentActionId().find("Run") != std::string::npos)
        StartAction(jumpAction, true, false, true, 0.15f);
    else
        StartAction(jumpAction, true);
}
void SurvivorAnimationController::JumpFall() { StartAction(jumpFallAction, true); }
// Landing is an action of its own and does not end the jump or fall record.
void SurvivorAnimationController::Land() { StartAction(landAction, false); }

// The combo repeats every three steps: index 5 leaves 2 and plays the third action, index 6 starts
// over with the first.
void SurvivorAnimationController::Melee(int index) {
    switch (index % 3) {
        case 0: StartAction(meleeAction1, true); return;
        case 1: StartAction(meleeAction2, true); return;
        case 2: StartAction(meleeAction3, true); return;
        default: return;  // a negative index plays nothing
    }
}

// Resets the priority only if a melee step is still current. When something else has already
// replaced it, the call does nothing and the newer action keeps its priority.
void SurvivorAnimationController::MeleeEnd() {
    for (const auto* melee : {&meleeAction1, &meleeAction2, &meleeAction3}) {
        if (*melee && currentAction->Match(**melee)) {
            ResetPriority((*melee)->Priority);
            return;
        }
    }
}

void SurvivorAnimationController::Shot() { StartAction(shotAction, false); }

void SurvivorAnimationController::Update() {
    AbstractCharacterAnimationController::Update();
    // Index 0 is the base layer, whose weight is not for the stagger to change, so only higher
    // indices inside the layer count are accepted.
    if (animator && lightStaggerAnimationLayerIndex > 0 && lightStaggerAnimationLayerIndex < animator->layerCount())
        animator->SetLayerWeight(lightStaggerAnimationLayerIndex, lightStaggerTimer->Weight);
    // The wait is drawn again on each frame in which the plain idle is not current, and stands
    // still once it is. With a wait range of 2 to 10 seconds and the idle beginning at 30 s, the
    // variation becomes possible between about 32 and 40 s.
    if (!idleAction || currentAction->Id != idleAction->Id)
        idleVariationChangeAt = Time::time() + Platform::Math::Random::Range(idleVariationWaitTime.x, idleVariationWaitTime.y);
    // While the shot plays the aimed pose holds still instead of following the recoil.
    if (iKSolver) iKSolver->hold = IsShooting();
}

}  // namespace Orvik::Battle
