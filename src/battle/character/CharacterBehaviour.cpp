/*
 * Ties a battle character together: its role rules, its state, the parts it is built from, its
 * input and its command queue. Awake creates the parts and wires their events; Initialize then
 * loads body, weapon, brain, voice and skill in turn and finally starts the command loop. Weapon,
 * item and aiming requests become queued commands, while movement and logic run through
 * CharacterLogicStep on ticks. Queries tolerate absent parts by answering with a neutral value.
 * Asynchronous work shares the alive_ flag to learn that the character is gone.
 */
#include "src/battle/character/CharacterBehaviour.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/reactive/Operators.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/AbstractRunnerCharacterBody.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/CharacterBehaviourHealingTarget.h"
#include "src/battle/character/CharacterBehaviourLocalController.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/CharacterBehaviourStealth.h"
#include "src/battle/character/CharacterCommandLoop.h"
#include "src/battle/character/CharacterEye.h"
#include "src/battle/character/CharacterInitializationParameter.h"
#include "src/battle/character/CharacterLogicStep.h"
#include "src/battle/character/ChangeCurrentItemCommand.h"
#include "src/battle/character/DisableAimIKCommand.h"
#include "src/battle/character/EnableAimIKCommand.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/character/InvokeSkillCommand.h"
#include "src/battle/character/LoadDefaultWeaponCommand.h"
#include "src/battle/character/LoadMedicalKitCommand.h"
#include "src/battle/character/LoadWeaponCommand.h"
#include "src/battle/character/PlayAttackMotionCommand.h"
#include "src/battle/character/PossessionTimer.h"
#include "src/battle/character/ReplicateTriggerWeaponCommand.h"
#include "src/battle/character/SkillAttackCommand.h"
#include "src/battle/character/StopAttackMotionCommand.h"
#include "src/battle/character/TriggerWeaponCommand.h"
#include "src/battle/hud/AfterCameraUpdateObserver.h"
#include "src/battle/hud/AimScope.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/hud/ControllerInputData.h"
#include "src/battle/hud/RingCircle.h"
#include "src/battle/skill/AbstractWeapon.h"
#include "src/battle/skill/AttackParameter.h"
#include "src/battle/skill/HitParameter.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/WeaponTriggerParameter.h"
#include "src/battle/world/ai/CharacterBrain.h"
#include "src/battle/world/CharacterTrackableFactory.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/InGameStringTable.h"
#include "src/battle/world/Territory.h"
#include "src/data/Enum.h"
#include "src/masterdata/WeaponMasterData.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

using Platform::Core::LayerMask;

CharacterBehaviour::CharacterBehaviour() = default;

// Copies the serialised references, the role and the initialised mark. Members not listed, such as
// the state machine, the sensor and the command queue, are not taken from the source, so a clone
// never shares them.
CharacterBehaviour::CharacterBehaviour(const CharacterBehaviour& other)
    : Behaviour(other),
      IDamageReceiver(other),
      IContextualActionTarget(other),
      ICameraTarget(other),
      IUnlocker(other),
      ICharacterLogicContext(other),
      ICharacterStateContext(other),
      ICharacterSkillStateContext(other),
      ICharacterCommandContext(other),
      characterController(other.characterController),
      navMeshAgent(other.navMeshAgent),
      characterEye(other.characterEye),
      composition(other.composition),
      voiceController(other.voiceController),
      footprintVisibleTime(other.footprintVisibleTime),
      isInitialized(other.isInitialized),
      CharacterRole(other.CharacterRole) {}

// Covers a character that goes without OnDestroy: a load still suspended holds its own share of
// the flag and reads false from it.
CharacterBehaviour::~CharacterBehaviour() { *alive_ = false; }

// After copying, these pointers still name the source's components; without the mapping a clone
// would move and steer the original.
void CharacterBehaviour::RemapReferences(const Platform::Core::CloneMap& map) {
    characterController = map.Map(characterController);
    navMeshAgent = map.Map(navMeshAgent);
    characterEye = map.Map(characterEye);
    composition = map.Map(composition);
    voiceController = map.Map(voiceController);
}

// ---- class-wide ---------------------------------------------------------------------------------

const std::array<int, 3>& CharacterBehaviour::CharacterLayers() {
    // Looked up on the first call and kept from then on. This list includes the hit layer, which
    // CharacterLayerMask leaves out.
    static const std::array<int, 3> layers{LayerMask::NameToLayer("Character"), LayerMask::NameToLayer("Flying Character"),
                                           LayerMask::NameToLayer("Character Hit")};
    return layers;
}

int CharacterBehaviour::CharacterLayerMask() {
    static const int mask = LayerMask::GetMask("Character", "Flying Character");
    return mask;
}

int CharacterBehaviour::CharacterHitLayerMask() {
    static const int mask = LayerMask::GetMask("Character Hit");
    return mask;
}

// Reduces the battle roles to the two player sides. A mimic survivor belongs to the killer side,
// whatever it looks like. The switch has no default, so a value outside the listed roles reaches
// the throw.
SharedModels::PlayerRole CharacterBehaviour::CharacterRoleToPlayerRole(InGameCharacterRole role) {
    switch (role) {
    case InGameCharacterRole::Survivor: return SharedModels::PlayerRole::Survivor;
    case InGameCharacterRole::Killer:
    case InGameCharacterRole::Mob:
    case InGameCharacterRole::ImmortalKiller:
    case InGameCharacterRole::MimicSurvivor: return SharedModels::PlayerRole::Killer;
    }
    throw std::invalid_argument("role: invalid enumeration value " + std::to_string(static_cast<int>(role)));
}

// ---- role relations -----------------------------------------------------------------------------

namespace {

// Being noreturn, it lets the role switches below end without a return value after their last
// case.
[[noreturn]] void ThrowRoleOutOfRange(InGameCharacterRole role) {
    throw std::out_of_range("CharacterRole: " + std::to_string(static_cast<int>(role)));
}

}  // namespace

// Possession and disguise change the answer. A possessing killer and a survivor are not enemies
// from either side, and a mimic survivor counts as an enemy of survivors only while it is
// offensive.
bool CharacterBehaviour::IsEnemy(const CharacterBehaviour& target) const {
    switch (CharacterRole) {
    case InGameCharacterRole::Killer: return target.IsSurvivor() && !IsPossessing();
    case InGameCharacterRole::Survivor:
        if (target.IsMob() || target.IsImmortalKiller()) return true;
        if (target.IsMimicSurvivor()) return target.IsOffensive;
        if (target.IsKiller()) return !target.IsPossessing();
        return false;
    case InGameCharacterRole::Mob:
    case InGameCharacterRole::ImmortalKiller: return target.IsSurvivor();
    case InGameCharacterRole::MimicSurvivor: return target.IsSurvivor() && IsOffensive;
    }
    ThrowRoleOutOfRange(CharacterRole);
}

// Not the opposite of IsEnemy: for a survivor, a possessing killer is neither enemy nor ally. A
// mimic that is not offensive is an ally to any target, and survivors see it as one of their own.
bool CharacterBehaviour::IsAlly(const CharacterBehaviour* target) const {
    if (!target) return false;
    switch (CharacterRole) {
    case InGameCharacterRole::Survivor: return target->IsSurvivor() || (target->IsMimicSurvivor() && !target->IsOffensive);
    case InGameCharacterRole::MimicSurvivor: return !IsOffensive || !target->IsSurvivor();
    case InGameCharacterRole::Killer:
    case InGameCharacterRole::Mob:
    case InGameCharacterRole::ImmortalKiller: return !target->IsSurvivor();
    }
    ThrowRoleOutOfRange(CharacterRole);
}

bool CharacterBehaviour::CanAttack(const IDamageReceiver* to) const {
    if (!IsOffensive) return false;
    const CharacterBehaviour* target = to ? to->AsCharacter() : nullptr;
    // A receiver that is not a character, or none at all, has no role to test, so being offensive
    // is enough.
    if (!target) return true;
    // Tested before the roles, so an invincible state protects against attackers of every role.
    if (target->IsInvincible()) return false;
    switch (CharacterRole) {
    case InGameCharacterRole::Killer: return true;
    case InGameCharacterRole::Survivor:
        if (target->IsMob() || target->IsImmortalKiller()) return true;
        // A survivor can hit a mimic only once it has turned offensive, and a killer never, as the
        // last return shows.
        if (target->IsMimicSurvivor()) return target->IsOffensive;
        return false;
    case InGameCharacterRole::Mob:
    case InGameCharacterRole::ImmortalKiller:
    case InGameCharacterRole::MimicSurvivor: return target->IsSurvivor();
    }
    ThrowRoleOutOfRange(CharacterRole);
}

// Decides on the receiving side whether a hit counts. The attacker must share the context, and
// killers, the character itself and those already down are ruled out first. An unset
// AreSameContext refuses all damage.
bool CharacterBehaviour::IsDamageReceivable(const CharacterBehaviour* from) const {
    if (!from) return false;
    if (!AreSameContext || !AreSameContext(from->gameObject())) return false;
    if (IsKiller()) return false;
    if (from->GetInstanceID() == GetInstanceID()) return false;
    if (IsDeadOrDying()) return false;
    if (ActualHp() <= 0) return false;
    // Asked from the attacker's view: an offensive mimic does not regard a survivor as an ally, so
    // its hit counts, while one that is not offensive does no harm.
    return !from->IsAlly(this);
}

// ---- state --------------------------------------------------------------------------------------

int CharacterBehaviour::CurrentStateType() const {
    // Before CreateParts has made the machine, the character reports Initial, so state queries
    // work from the start.
    return static_cast<int>(stateMachine ? stateMachine->CurrentStateType() : CharacterStateType::Initial);
}

bool CharacterBehaviour::InState(std::initializer_list<int> types) const {
    int current = CurrentStateType();
    for (int type : types)
        if (type == current) return true;
    return false;
}

// A request made before the machine exists is dropped, not remembered.
void CharacterBehaviour::SetState(CharacterStateType stateType) {
    if (stateMachine) stateMachine->SetState(*this, stateType);
}

bool CharacterBehaviour::IsPossessing() const { return InState({static_cast<int>(CharacterStateType::Possessing)}); }
bool CharacterBehaviour::IsDying() const { return InState({static_cast<int>(CharacterStateType::Dying)}); }
bool CharacterBehaviour::IsEscaped() const { return InState({static_cast<int>(CharacterStateType::Escaped)}); }

// Despawn counts as well, so a character on its way out is not hit again by IsDamageReceivable.
bool CharacterBehaviour::IsDeadOrDying() const {
    return InState({static_cast<int>(CharacterStateType::Dead), static_cast<int>(CharacterStateType::Dying),
                    static_cast<int>(CharacterStateType::Despawn)});
}

bool CharacterBehaviour::IsInvincible() const { return stateMachine && stateMachine->Invincible(); }

// Dead is the one state excluded: a dying character with 20 of 100 HP still counts as injured.
bool CharacterBehaviour::IsInjured() const {
    return !InState({static_cast<int>(CharacterStateType::Dead)}) && ActualHp() < maxHp;
}

std::string CharacterBehaviour::StateText() const { return stateMachine ? stateMachine->ToString() : std::string(); }

std::string CharacterBehaviour::StealthText() const { return stealth ? stealth->ToString() : std::string(); }

// ---- parts --------------------------------------------------------------------------------------

AbstractBrain* CharacterBehaviour::Brain() const { return composition ? composition->Brain() : nullptr; }

// Without a composition the body is searched for among the children on each call, so the accessors
// built on it work there too.
AbstractCharacterBody* CharacterBehaviour::Body() const {
    if (composition) return composition->Body();
    return GetComponentInChildren<AbstractCharacterBody>(true);
}

AbstractWeapon* CharacterBehaviour::Weapon() const { return composition ? composition->Weapon() : nullptr; }

CharacterInGameVoiceController* CharacterBehaviour::VoiceController() const {
    return voiceController ? voiceController : GetComponentInChildren<CharacterInGameVoiceController>(true);
}

Platform::Core::Transform* CharacterBehaviour::Eye() const {
    auto* body = Body();
    return body ? body->Eye() : nullptr;
}

FieldOfView* CharacterBehaviour::EyeFov() const {
    auto* body = Body();
    return body ? body->EyeFieldOfView() : nullptr;
}

FieldOfView* CharacterBehaviour::EarFov() const {
    auto* body = Body();
    return body ? body->EarFieldOfView() : nullptr;
}

bool CharacterBehaviour::HasFocusTarget() const { return characterEye && characterEye->HasFocusTarget(); }

bool CharacterBehaviour::HasWeapon() const { return Weapon() != nullptr; }

float CharacterBehaviour::Reach() const {
    auto* weapon = Weapon();
    return weapon ? weapon->Reach() : 0.0f;
}

bool CharacterBehaviour::IsCooldown() const {
    auto* weapon = Weapon();
    return weapon && weapon->IsCooldown();
}

// Needs two consents: the composition must ask for aiming and the current state must allow it.
// Both terminal approach states refuse, so nobody aims on the way to a seat.
bool CharacterBehaviour::IsAimingRequired() const {
    return composition && composition->AimingRequired() && stateMachine && stateMachine->CanAim();
}

bool CharacterBehaviour::IsBehindLooking() const { return ControlEnabled() && currentInput && currentInput->Buttons.BehindLookPressed(); }

bool CharacterBehaviour::IsJumping() const {
    // The cast gives null for a missing body as well as for another kind of body, so one test
    // covers both.
    auto* runner = dynamic_cast<AbstractRunnerCharacterBody*>(Body());
    return runner && runner->Jumping();
}

bool CharacterBehaviour::IsShootingOrMeleeing() const {
    auto* survivor = dynamic_cast<SurvivorCharacterBody*>(Body());
    return survivor && survivor->IsShootingOrMeleeing();
}

// A gun needs more than other weapons: the body must be ready and the player must not be looking
// back. Without a current weapon record, having a weapon and not jumping is enough.
bool CharacterBehaviour::ReadyToTriggerWeapon() const {
    if (!HasWeapon() || IsJumping()) return false;
    if (!CurrentWeapon || !CurrentWeapon->IsGun()) return true;
    auto* body = Body();
    return body && body->ReadyToTriggerWeapon() && !IsBehindLooking();
}

bool CharacterBehaviour::SlidingOnSlope() const {
    auto* body = Body();
    return IsSurvivor() && body && body->SlidingOnSlope;
}

bool CharacterBehaviour::IsNavMeshAgentActive() const { return navMeshAgent && navMeshAgent->enabled(); }

bool CharacterBehaviour::IsMimicPossessing() const {
    auto* target = PossessionTarget();
    return target && target->IsMimicSurvivor();
}

CharacterBehaviour* CharacterBehaviour::KillerDetectTarget() const { return sensor ? sensor->PossessionTarget() : nullptr; }

IContextualActionTarget* CharacterBehaviour::ContextualActionTarget() const {
    return sensor ? sensor->ContextualActionTarget() : nullptr;
}

bool CharacterBehaviour::IsRevealed() const { return stealth && stealth->IsRevealed(); }
bool CharacterBehaviour::IsStealth() const { return stealth && stealth->IsStealth(); }
bool CharacterBehaviour::IsInStealthArea() const { return stealth && stealth->InStealthArea; }

// The reciprocal is stored with the maximum so that the two cannot drift apart: 200 gives 0.005.
// Zero gives 0 instead of a division by zero, so maxHp should be changed through this method.
void CharacterBehaviour::SetMaxHp(std::int32_t value) {
    maxHp = value;
    maxHpMultip = value != 0 ? 1.0f / static_cast<float>(value) : 0.0f;
}

bool CharacterBehaviour::IsImmortalPowerFull() const {
    return ImmortalPower() >= static_cast<float>(GameSetting::ImmortalPower().MaxValue());
}

// The maximum is turned into a float before dividing, so fractions survive: 30 of 120 gives 0.25.
float CharacterBehaviour::ImmortalPowerRate() const {
    return ImmortalPower() / static_cast<float>(GameSetting::ImmortalPower().MaxValue());
}

// The body supplies the base speed and the correction adjusts it. Other roles, or a survivor whose
// body is not loaded yet, get 0. UnboxSpeed and HealTime work the same way with their own
// corrections.
float CharacterBehaviour::UnlockSpeed() const {
    auto* survivor = IsSurvivor() ? dynamic_cast<SurvivorCharacterBody*>(Body()) : nullptr;
    if (!survivor) return 0.0f;
    return const_cast<Utils::ParameterCorrection&>(unlockSpeedParameterCorrection).GetValue(survivor->UnlockSpeed());
}

float CharacterBehaviour::UnboxSpeed() const {
    auto* survivor = IsSurvivor() ? dynamic_cast<SurvivorCharacterBody*>(Body()) : nullptr;
    if (!survivor) return 0.0f;
    return const_cast<Utils::ParameterCorrection&>(unboxSpeedParameterCorrection).GetValue(survivor->UnboxSpeed());
}

float CharacterBehaviour::HealTime() const {
    auto* survivor = IsSurvivor() ? dynamic_cast<SurvivorCharacterBody*>(Body()) : nullptr;
    if (!survivor) return 0.0f;
    return const_cast<Utils::ParameterCorrection&>(healTimeParameterCorrection).GetValue(survivor->HealTime());
}

std::string CharacterBehaviour::MasterId() const { return CharacterWithSkin.CharacterId().ToString(); }

// Joins character and role, so one character played in two roles has two layouts. Initialize
// registers the layout under this key, so CharacterWithSkin and CharacterRole must be set before
// that.
std::string CharacterBehaviour::VirtualPadLayoutId() const {
    return MasterId() + "_" + std::string(EnumName(CharacterRole));
}

std::string CharacterBehaviour::DyingVirtualPadLayoutId() const { return MasterId() + "_Dying"; }

// ---- contextual target and camera ---------------------------------------------------------------

// The localised label; empty without a string table, like the item box and the rock.
std::string CharacterBehaviour::ActionName() const {
    return InGameStringTable::HealingContextualAction().value_or(std::string());
}

// A character is offered for interaction to survivors and to no other role; null is refused.
bool CharacterBehaviour::CanInteract(const CharacterBehaviour* characterBehaviour) const {
    return characterBehaviour && characterBehaviour->IsSurvivor();
}

Platform::Core::Transform* CharacterBehaviour::CameraFollowTarget() const {
    auto* body = Body();
    return body ? body->CameraFollowTargetTransform() : nullptr;
}

Platform::Core::Transform* CharacterBehaviour::CameraLookAtTarget() const {
    auto* body = Body();
    return body ? body->CameraLookAtTargetTransform() : nullptr;
}

CharacterBehaviour::Observable<CharacterBehaviour::AssetReference> CharacterBehaviour::OnOverriddenCameraChanged() const {
    return weaponCamera;
}

// ---- observables --------------------------------------------------------------------------------

CharacterBehaviour::Observable<CharacterBehaviour*> CharacterBehaviour::OnPossessionTargetChanged() const {
    // The first value a subscriber would get is the present one, not a change, so it is dropped.
    return possessionTarget.Skip(1);
}

CharacterBehaviour::Observable<bool> CharacterBehaviour::OnChangedIsLowHp() const { return isLowHp.Skip(1); }

CharacterBehaviour::Observable<CharacterBehaviour::Unit> CharacterBehaviour::OnPickTreasure() const {
    // Nothing is skipped here, unlike in OnDropTreasure: whoever subscribes while the treasure is
    // already held is told at once.
    return hasTreasure.Where([](bool value) { return value; }).Select([](bool) { return Unit{}; });
}

CharacterBehaviour::Observable<CharacterBehaviour::Unit> CharacterBehaviour::OnDropTreasure() const {
    // Without the skip, a character that starts without treasure would report a drop to each new
    // subscriber.
    return hasTreasure.Skip(1).Where([](bool value) { return !value; }).Select([](bool) { return Unit{}; });
}

CharacterBehaviour::Observable<CharacterBehaviour::Unit> CharacterBehaviour::OnIsAttackRestricted() const {
    // Signals both the start and the end of a restriction; the value itself is not passed on, so
    // the receiver has to read it.
    return isAttackRestricted.Select([](bool) { return Unit{}; });
}

// Reports the size of each loss and stays silent on gains. For values 100, 70, 80, 75 it emits 30
// and then 5; the first value has nothing to compare with.
CharacterBehaviour::Observable<std::int32_t> CharacterBehaviour::OnLostActualHp() const {
    auto source = hp.ActualValue;
    return Observable<std::int32_t>::Create([source](const Platform::Reactive::ObserverPtr<std::int32_t>& observer) {
        // Created inside the subscription, so each subscriber compares with the values it has seen
        // itself.
        auto previous = std::make_shared<std::optional<std::int32_t>>();
        return source.Subscribe([observer, previous](std::int32_t value) {
            if (*previous && value < **previous) observer->OnNext(**previous - value);
            *previous = value;
        });
    });
}

// Subscribing before the machine exists gives a stream that stays silent for good; it is not
// switched over later. The four below behave alike, so subscribe after Awake.
CharacterBehaviour::Observable<CharacterStateType> CharacterBehaviour::OnStateChanged() const {
    return stateMachine ? stateMachine->OnStateChanged() : Observable<CharacterStateType>::Never();
}

CharacterBehaviour::Observable<bool> CharacterBehaviour::OnEnterNearByKiller() const {
    return sensor ? sensor->OnEnterNearByKiller() : Observable<bool>::Never();
}

CharacterBehaviour::Observable<float> CharacterBehaviour::OnDistanceToKillerChanged() const {
    return sensor ? sensor->OnDistanceToKillerChanged() : Observable<float>::Never();
}

CharacterBehaviour::Observable<bool> CharacterBehaviour::OnChangedInStealthArea() const {
    return stealth ? stealth->OnChangedInStealthArea() : Observable<bool>::Never();
}

CharacterBehaviour::Observable<std::string> CharacterBehaviour::OnAnimationStateChanged() const {
    return composition ? composition->OnAnimationStateChanged() : Observable<std::string>::Never();
}

// ---- creation -----------------------------------------------------------------------------------

void CharacterBehaviour::Awake() {
    // The parts come first because Subscribe reads the composition's events, and its handlers use
    // the input and the machine.
    CreateParts();
    Subscribe();
}

void CharacterBehaviour::CreateParts() {
    // The limits are in place before Initialize adds a damage multiplier or a getter asks for a
    // corrected value.
    const auto& corrections = GameSetting::ParameterCorrection();
    unlockSpeedParameterCorrection.SetLimitation(corrections.UnlockSpeedParameterCorrectionMin(),
                                                 corrections.UnlockSpeedParameterCorrectionMax());
    unboxSpeedParameterCorrection.SetLimitation(corrections.UnboxSpeedParameterCorrectionMin(),
                                                corrections.UnboxSpeedParameterCorrectionMax());
    attackDamageParameterCorrection.SetLimitation(corrections.AttackDamageParameterCorrectionMin(),
                                                  corrections.AttackDamageParameterCorrectionMax());
    movementSpeedParameterCorrection.SetLimitation(corrections.MovementSpeedParameterCorrectionMin(),
                                                   corrections.MovementSpeedParameterCorrectionMax());
    eyeParameterCorrection.SetLimitation(corrections.EyeParameterCorrectionMin(), corrections.EyeParameterCorrectionMax());
    takingDamageCorrection.SetLimitation(corrections.TakingDamageCorrectionMin(), corrections.TakingDamageCorrectionMax());
    healTimeParameterCorrection.SetLimitation(corrections.HealTimeParameterCorrectionMin(),
                                              corrections.HealTimeParameterCorrectionMax());

    if (composition) composition->Attach(*this);

    stateMachine = std::make_shared<CharacterBehaviourStateMachine>(*this);
    // Needs the machine created on the line before, and must come before a work state is first
    // requested.
    InstallWorkStateBuilders();
    currentInput = std::make_shared<InGameCharacterInput>(this);
    healingTarget = std::make_unique<CharacterBehaviourHealingTarget>(this);
    sensor = std::make_unique<CharacterBehaviourSensor>(this);
    stealth = std::make_unique<CharacterBehaviourStealth>(this);
    possessionTimer = std::make_unique<Battle::PossessionTimer>();
}

void CharacterBehaviour::Subscribe() {
    using Platform::Reactive::AddTo;
    // Ties a subscription to this component's lifetime, which is what allows the handlers below to
    // capture this.
    auto keep = [this](Platform::Reactive::DisposablePtr d) { AddTo(d, this); };

    // Reacts to the press and not to the release, and only on the character controlled here.
    keep(contextualPressed.Where([](bool pressed) { return pressed; }).Subscribe([this](bool) {
        if (ControlEnabled()) DoContextualAction();
    }));
    keep(onContextualAction.Subscribe([this](Unit) {
        if (!PickableItemOf) return;
        auto* target = ContextualActionTarget();
        bool pickable = false;
        auto item = target ? PickableItemOf(target, pickable) : nullptr;
        // A target that offers an item the character cannot take reports the failed pick; a target
        // that offers none stays silent.
        if (pickable && !CanPick(item.get())) onPickFail.OnNext(Unit{});
    }));
    if (composition) {
        // The request merely queues a TriggerWeapon command. The weapon's actual trigger comes
        // back through the next subscription, which notifies and queues the attack motion.
        keep(composition->OnTriggerRequest().Subscribe([this](bool value) { TriggerWeapon(value); }));
        keep(composition->OnTrigger().Subscribe([this](const WeaponTriggerParameter& param) {
            auto* weapon = Weapon();
            // The weapon may have been changed or become unavailable by now, so it is asked again
            // before the trigger is announced.
            if (!weapon || !weapon->IsAvailableTrigger()) return;
            NotifyWeaponTrigger(param);
            PlayAttackMotion(param);
        }));
        keep(composition->OnReleaseTrigger().Subscribe([this](Unit) { StopAttackMotion(); }));
        keep(composition->OnHit().Subscribe([this](const HitParameter& param) { onHit.OnNext(param); }));
        keep(composition->OnAttack().Subscribe([this](const AttackParameter& param) {
            // Corrected damage is rounded down: if the correction turns 15 into 22.5, the attack
            // carries 22.
            auto damage = static_cast<std::int32_t>(
                std::floor(attackDamageParameterCorrection.GetValue(static_cast<float>(param.Damage))));
            onAttack.OnNext(AttackParameter(param, damage));
        }));
        // Keeps the loudest noise: with 0.5 stored, a report of 0.3 changes nothing.
        keep(composition->OnNoise().Subscribe([this](float v) { noiseLevel = std::max(noiseLevel, v); }));
    }
    if (auto* observer = AfterCameraUpdateObserver::Instance())
        keep(observer->OnLateUpdate().Subscribe([this](Unit) { AfterOverriddenCameraUpdate(); }));
    if (characterEye) {
        keep(characterEye->OnStayFocus().Subscribe([this](Unit) {
            auto* weapon = Weapon();
            auto* body = Body();
            if (!weapon || !weapon->IsAvailableTrigger() || !body) return;
            body->Focus();
            // Focus is reported repeatedly, so the check avoids queuing another command once aim
            // IK is on.
            if (!body->IsIKEnabled()) EnableAimIK();
        }));
        keep(characterEye->OnFocus().Subscribe([this](Unit) {
            if (!composition || !composition->HasScopeUI()) return;
            CurrentInput().Focus();
            if (auto* scope = composition->ScopeUI()) scope->Focus();
        }));
        keep(characterEye->OnUnfocus().Subscribe([this](Unit) {
            // Undoes what OnFocus did, under the same scope condition, so input and scope change
            // together.
            if (!composition || !composition->HasScopeUI()) return;
            CurrentInput().Unfocus();
            if (auto* scope = composition->ScopeUI()) scope->Unfocus();
        }));
    }
    keep(controlEnabled.Where([](bool enabled) { return enabled; }).Subscribe([this](bool) {
        if (auto* view = InGameInputView::Instance()) view->AttachTargetCharacter(this);
        // The trackers measure from the character the player steers.
        if (auto* ring = RingCircle::Instance()) ring->SetOriginCharacterTransform(this);
    }));
    if (auto* cameras = CameraOrganizer::Instance())
        keep(cameras->OnKillerFound().Subscribe([this](Unit) {
            if (ControlEnabled() && IsSurvivor()) onKillerFound.OnNext(Unit{});
        }));
    keep(OnActualHpChanged().Subscribe([this](std::int32_t x) { ApplyLowHp(x); }));
    // Healing is announced on the healer; these two handlers pass it on to the healed character,
    // which learns of it this way. A null target is ignored.
    keep(onStartHealing.Subscribe([this](CharacterBehaviour* target) {
        if (target) target->RecieveStartHealing(this);
    }));
    keep(onEndHealing.Subscribe([this](CharacterBehaviour* target) {
        if (target) target->RecieveStopHealing(this);
    }));
}

// ---- initialisation -----------------------------------------------------------------------------

Platform::Async::Task<> CharacterBehaviour::Initialize(const CharacterInitializationParameter& argument) {
    if (isInitialized) throw std::logic_error("Already initialized");
    auto arg = argument;  // the caller's record may go while the loads run
    // Its own share of the flag stays readable after the character is destroyed, which a member
    // access would not.
    auto alive = alive_;

    CharacterWithSkin = arg.CharacterWithSkin;
    CharacterRole = arg.Role;
    IsDivineBeast = arg.IsDivineBeast;
    // Optional settings that are absent leave the present values in place.
    if (arg.PossessedDamageRatio) PossessedDamageRatio = *arg.PossessedDamageRatio;
    if (arg.ImmortalPowerUpRatio) ImmortalPowerUpRatio = *arg.ImmortalPowerUpRatio;
    PossessedMessage = arg.PossessedMessage;
    if (IsKiller()) {
        ReitaiIconAsset = arg.ReitaiIconAsset;
        KengenIconAsset = arg.KengenIconAsset;
        // The divine master data goes to the territories before anything is loaded, so a later
        // failure here does not hold it back.
        if (auto* environment = GameEnvironment::Instance())
            for (auto* territory : environment->DevineBeastTerritories())
                if (territory) territory->OvverrideMobMasterData(arg.DivineMasterData);
    }
    // The maximum is set before the actual value: handlers woken by the new HP would otherwise
    // compare it with the old maximum.
    SetMaxHp(arg.MaxHp);
    hp.SetActualValue(arg.MaxHp);
    if (IsMob() && !IsDivineBeast)
        possessionTimer->Initialize(arg.MaxPossessionTime, Platform::Async::GetCancellationTokenOnDestroy(this));
    // Entered under the character's own instance id, which gives this multiplier a key of its own
    // among the correction's entries.
    if (arg.AttackDamageScale) attackDamageParameterCorrection.AddMultiplier(GetInstanceID(), *arg.AttackDamageScale);
    DespawnOnReleasePossession = arg.DespawnOnReleasePossession;
    IconSpriteReference = arg.IconSpriteReference;
    RollIconSpriteReference = arg.RollIconSpriteReference;
    ImmortalKillerMasterData = arg.ImmortalKillerMasterData;
    StunTime = arg.StunTime;
    DefaultCameraTemplateAsset = arg.DefaultCameraTemplateAsset;

    if (!composition) throw std::logic_error("CharacterBehaviour has no composition");
    // The body comes first, as the movement value further down is read from it.
    co_await composition->LoadBody(arg.BodyAsset);
    if (!*alive) co_return;
    MimicWeaponItemMasterId = arg.MimicWeaponItemMasterId;
    if (arg.DefaultWeapon) {
        // The record is known as the current weapon at once, and the composition has its default
        // before a queued LoadDefaultWeapon command can run.
        CurrentWeapon = arg.DefaultWeapon;
        composition->SetDefaultWeapon(arg.DefaultWeapon);
        DefaultWeapon = CreateNewWeapon(arg.DefaultWeapon);
    }
    co_await composition->LoadBrain(Platform::Assets::RuntimeKey(arg.BrainAssetRuntimeKey));
    if (!*alive) co_return;
    // A freshly loaded brain is kept quiet; it thinks after StartAI, not as a side effect of
    // loading.
    StopAI();
    if (arg.VoicePlayer.RuntimeKeyIsValid()) {
        co_await composition->LoadVoicePlayer(arg.VoicePlayer);
        if (!*alive) co_return;
    }
    // Comes after the optional load, so that a newly loaded voice player is the one attached.
    if (auto* voice = VoiceController()) voice->Attach(*this);
    if (auto* body = Body()) CurrentInput().Movement = static_cast<std::int32_t>(body->CharacterMovement());
    IsOffensive = arg.Offensive;
    if (auto* view = InGameInputView::Instance()) {
        co_await view->RegisterLayout(VirtualPadLayoutId(), arg.VirtualPadLayoutAsset);
        if (!*alive) co_return;
        // The dying layout is optional, unlike the main one registered above.
        if (arg.DyingVirtualPadLayoutAsset.RuntimeKeyIsValid()) {
            co_await view->RegisterLayout(DyingVirtualPadLayoutId(), arg.DyingVirtualPadLayoutAsset);
            if (!*alive) co_return;
        }
    }
    CharacterTrackableFactory().Create(this);
    skill = gameObject()->AddComponent<CharacterBehaviourSkill>();
    co_await skill->Initialize(this, arg);
    if (!*alive) co_return;
    // Starts uncontrolled: the character controller is on and the navigation agent off until
    // someone takes over.
    EnableLocalControl(false);
    if (auto* environment = GameEnvironment::Instance()) environment->Register(this);
    // Commands queued during the loads have been waiting and can run from here on. The loop is not
    // awaited, so Initialize can finish.
    StartCommandQueue().Forget();
    isInitialized = true;
}

// Hands the loop a test on the shared flag instead of on this, so the test stays valid after the
// character is destroyed.
Platform::Async::Task<> CharacterBehaviour::StartCommandQueue() {
    auto alive = alive_;
    return CharacterCommandLoop::Run([alive] { return *alive; }, commandQueue);
}

// Commands keep a reference to this character, so they must not run once it is gone; the loop's
// alive test guards that.
void CharacterBehaviour::EnqueueCommand(std::shared_ptr<ICharacterBehaviourCommand> command) {
    commandQueue.push_back(std::move(command));
}

// ---- ticks and control --------------------------------------------------------------------------

void CharacterBehaviour::OnInput(const ControllerInputData& inputData) {
    auto next = std::make_shared<ControllerInputData>(inputData);
    // Ticks outpace the logic steps now and then: the later record leads, but the presses of one
    // no step applied yet are kept, or a one-tick press would be lost.
    if (hasInput && currentInputData) next->ButtonBits = next->ButtonBits | currentInputData->ButtonBits;
    // Example: a record with a button pressed, then one without it, both before the next step,
    // leave the button pressed. Once a step has applied the record, hasInput is false and old
    // presses are no longer merged.
    currentInputData = std::move(next);
    hasInput = true;
}

// The record is kept after use, so a step without new input applies the last one again and held
// buttons stay held. Clearing hasInput only ends the merging of presses.
void CharacterBehaviour::ApplyStoredInput() {
    if (currentInputData) {
        ControllerInputData copy = *currentInputData;
        CurrentInput().Apply(copy);
    }
    hasInput = false;
}

void CharacterBehaviour::FixedUpdate() { CharacterLogicStep::FixedUpdate(*this, Platform::Core::Time::fixedDeltaTime()); }

void CharacterBehaviour::UpdateLogic(float deltaTime) { CharacterLogicStep::UpdateLogic(*this, deltaTime); }

void CharacterBehaviour::RemoteControl(const InGameCharacterInput& input, float deltaTime) {
    CharacterLogicStep::RemoteControl(*this, input, deltaTime);
}

void CharacterBehaviour::SensorFixedUpdate() {
    if (sensor) sensor->FixedUpdate();
}

// Turns local steering on or off. A previous controller is disposed first in both cases, so
// enabling twice does not leave two running. A disposed one is kept until it is replaced, so its
// Dispose can be called again.
void CharacterBehaviour::EnableLocalControl(bool value) {
    if (localController) localController->Dispose();
    // The flag changes before the new controller starts, so ControlEnabled already answers true
    // while it sets itself up.
    SetControlEnabled(value);
    if (value) {
        localController = std::make_unique<CharacterBehaviourLocalController>(this);
        localController->Start();
    } else {
        // Brings back the plain movement setup, whichever of the two components the controller was
        // using.
        if (characterController) characterController->SetEnabled(true);
        if (navMeshAgent) navMeshAgent->SetEnabled(false);
    }
}

void CharacterBehaviour::Despawn() {
    // Announced before the destruction, so that listeners can still read the character.
    onDespawn.OnNext(Unit{});
    Platform::Core::Object::Destroy(gameObject());
}

void CharacterBehaviour::StartAI() {
    if (auto* brain = Brain()) brain->StartThinking();
}

void CharacterBehaviour::StopAI() {
    if (auto* brain = Brain()) brain->StopThinking();
}

// Tells whether this machine moves the character, through its player or through a thinking brain.
// The terminal approach states ask it before moving, so other peers just follow the position.
bool CharacterBehaviour::StateDrivenHere() const {
    if (ControlEnabled()) return true;
    auto* brain = Brain();
    return brain && brain->Thinking();
}

Platform::Async::Task<> CharacterBehaviour::LoadBrain(const std::string& runtimeKeyValue) {
    // Without a composition there is nothing to load into, and the caller gets a finished task it
    // can await as usual.
    if (!composition) return Platform::Async::CompletedTask();
    return composition->LoadBrain(Platform::Assets::RuntimeKey(runtimeKeyValue));
}

// Stops the steering before the state machine, then takes the character out of the environment, so
// that lookups there no longer find it.
void CharacterBehaviour::OnDestroy() {
    if (localController) localController->Dispose();
    if (stateMachine) stateMachine->Dispose();
    if (auto* environment = GameEnvironment::Instance()) environment->Unregister(this);
    *alive_ = false;
}

// ---- commands -----------------------------------------------------------------------------------

void CharacterBehaviour::ChangeCurrentItem(const std::string& value) {
    // Raised at the call, ahead of the change itself, which waits in the queue. An empty id leads
    // to the default weapon.
    onChangeCurrentItem.OnNext(Unit{});
    EnqueueCommand(std::make_shared<ChangeCurrentItemCommand>(*this, value));
}

void CharacterBehaviour::LoadDefaultWeapon() { EnqueueCommand(std::make_shared<LoadDefaultWeaponCommand>(*this)); }

// Called by ChangeCurrentItemCommand among others, so the load joins the end of the queue, behind
// commands added in the meantime.
void CharacterBehaviour::LoadWeapon(std::shared_ptr<InGameWeaponItem> weaponItem) {
    EnqueueCommand(std::make_shared<LoadWeaponCommand>(*this, std::move(weaponItem)));
}

void CharacterBehaviour::LoadMedicalKit(std::shared_ptr<InGameMedicalKitItem> medicalKitItem) {
    EnqueueCommand(std::make_shared<LoadMedicalKitCommand>(*this, std::move(medicalKitItem)));
}

// Both press and release go through the queue, which keeps them in order with weapon loads
// requested before them.
void CharacterBehaviour::TriggerWeapon(bool isTriggered) {
    EnqueueCommand(std::make_shared<TriggerWeaponCommand>(*this, isTriggered));
}

void CharacterBehaviour::InvokePassiveSkill(const std::string& skillMasterId) {
    EnqueueCommand(std::make_shared<InvokeSkillCommand>(*this, skillMasterId));
}

void CharacterBehaviour::EnableAimIK() { EnqueueCommand(std::make_shared<EnableAimIKCommand>(*this)); }

void CharacterBehaviour::DisableAimIK() { EnqueueCommand(std::make_shared<DisableAimIKCommand>(*this)); }

void CharacterBehaviour::PlayAttackMotion(const WeaponTriggerParameter& weaponTriggerParameter) {
    EnqueueCommand(std::make_shared<PlayAttackMotionCommand>(*this, weaponTriggerParameter));
}

void CharacterBehaviour::StopAttackMotion() { EnqueueCommand(std::make_shared<StopAttackMotionCommand>(*this)); }

// Replays a trigger from given values instead of this character's own aim: position, direction and
// chain index travel with the command. The event is raised at once, the trigger itself follows
// from the queue.
void CharacterBehaviour::ReplicateWeaponTrigger(const std::string& weaponId, const Vector3& position,
                                                const Vector3& forward, std::int32_t chainIndex) {
    onReplicateWeaponTrigger.OnNext(Unit{});
    EnqueueCommand(std::make_shared<ReplicateTriggerWeaponCommand>(*this, weaponId, position, forward, chainIndex));
}

// The command shares ownership of the weapon data, so the caller may let go of it before the
// attack runs.
void CharacterBehaviour::SkillAttack(std::shared_ptr<const MasterData::WeaponMasterData> weaponMasterData) {
    EnqueueCommand(std::make_shared<SkillAttackCommand>(*this, std::move(weaponMasterData)));
}

}  // namespace Orvik::Battle
