/*
 * Declares the battle character as a hub that other code talks to from several sides. Lasting
 * state sits in reactive properties and one-off happenings in subjects; both are handed out as
 * observables, so outsiders can subscribe while publishing stays with the character's own methods.
 * The logic step, states, work, skills and queued commands reach the character through five
 * context interfaces, whose overrides are mostly private and forward to the public methods, to
 * owned parts, or to the body, weapon and composition. Commands wait in a queue, and current
 * behaviour is decided by the state machine. Parts are pointers that start out empty, so they have
 * to be created before code that dereferences them runs.
 */
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
// Callers reach the body and the voice controller through the character.
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/character/CharacterMovement.h"
#include "src/battle/character/EmergencyCheckResult.h"
#include "src/battle/character/ICameraTarget.h"
#include "src/battle/character/ICharacterCommandContext.h"
#include "src/battle/character/ICharacterLogicContext.h"
#include "src/battle/character/ICharacterSkillStateContext.h"
#include "src/battle/character/ICharacterStateContext.h"
#include "src/battle/character/ICharacterWorkContext.h"
#include "src/battle/character/IDamageReceiver.h"
#include "src/battle/character/IUnlocker.h"
#include "src/battle/character/InGameCharacterRole.h"
#include "src/battle/character/InGameProgressViewLink.h"
#include "src/battle/world/IContextualActionTarget.h"
#include "src/data/CharacterWithSkin.h"
#include "src/data/PlayerRole.h"
#include "src/settings/CharacterSoundMaterialType.h"
#include "src/utils/GhostValue.h"
#include "src/utils/ParameterCorrection.h"

namespace Platform::Physics {
// Forward declarations are enough here because these classes are used through pointers and
// references. A source file that calls into one of them has to include its full definition itself.
class CharacterController;
class Collider;
struct ControllerColliderHit;
}  // namespace Platform::Physics
namespace Platform::Navigation {
class NavMeshAgent;
}
namespace Platform::Core {
class Transform;
}
namespace Orvik::MasterData {
class WeaponMasterData;
class ImmortalKillerMasterData;
class AbstractInGameItemMasterData;
}  // namespace Orvik::MasterData

namespace Orvik::Battle {

class AbstractCharacterBody;
class AbstractBrain;
class AbstractWeapon;
class CharacterEye;
class CharacterComposition;
class CharacterInGameVoiceController;
// The machine and several of the parts below are held in smart pointers while still incomplete in
// this header. A unique_ptr needs the full type wherever it may destroy its object, which is why
// the constructors and the destructor are declared here and defined elsewhere.
class CharacterBehaviourStateMachine;
class CharacterBehaviourLocalController;
class CharacterBehaviourHealingTarget;
class CharacterBehaviourSensor;
class CharacterBehaviourStealth;
class CharacterBehaviourSkill;
class CharacterBodySilhouette;
class CharacterInitializationParameter;
class CharacterTrackable;
class PossessionTimer;
class ICharacterBehaviourCommand;
class ICharacterState;
class InGameCharacterInput;
class InGameInventory;
class IInGameItem;
class InGameWeaponItem;
class InGameMedicalKitItem;
class ISituationEventSender;
class Harmful;
class LockDeviceBehaviour;
class ItemBoxBehaviour;
class PickableBehaviour;
class FieldOfView;
struct ControllerInputData;
// This struct, HitParameter and AttackParameter are also the payloads of subjects and observables
// in the class. Naming such a type needs only this declaration, but code that emits one, or reads
// a field in a handler, needs the full definition included.
struct WeaponTriggerParameter;
struct HitParameter;
struct AttackParameter;
struct RecoilParameter;

// The in-battle character, one on every peer for every killer, survivor, mob, immortal killer and
// mimic survivor: role, hit points, reactive state and the events through which the network face,
// HUD, sounds, skills and the host's game logic learn what it does. It decides nothing about peers:
// the one peer-local distinction is ControlEnabled, true where the local player drives it.
class CharacterBehaviour : public Platform::Core::Behaviour,
                           public IDamageReceiver,
                           public IContextualActionTarget,
                           public ICameraTarget,
                           public IUnlocker,
                           public ICharacterLogicContext,
                           public ICharacterStateContext,
                           public ICharacterWorkContext,
                           public ICharacterSkillStateContext,
                           public ICharacterCommandContext {
public:
    using Vector3 = Platform::Math::Vector3;
    using Quaternion = Platform::Math::Quaternion;
    using Color = Platform::Math::Color;
    using AssetReference = Platform::Assets::AssetReference;
    using Unit = Platform::Reactive::Unit;
    // These aliases shorten the reactive types for the whole class. Subject and ReactiveProperty
    // can publish, whereas Observable is the type the public getters return, so a getter that
    // names one of the first two instead would give callers the power to publish.
    template <class T>
    using Observable = Platform::Reactive::Observable<T>;
    template <class T>
    using Subject = Platform::Reactive::Subject<T>;
    template <class T>
    using ReactiveProperty = Platform::Reactive::ReactiveProperty<T>;
    using SpawnEffectVolumeRequest = std::tuple<std::string, Vector3, Quaternion>;
    using SpawnMobRequest = std::tuple<std::string, Vector3, float>;
    using RevealRequest = std::pair<CharacterBehaviour*, float>;

    CharacterBehaviour();
    // Copies the template-set parts only; every reactive value and subject is the copy's own.
    CharacterBehaviour(const CharacterBehaviour& other);
    // Defined out of line because the unique_ptr members point to forward-declared classes.
    // Defaulting it in this header would need those classes complete at this point and would fail
    // to compile in files that only include this one.
    ~CharacterBehaviour() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // ---- class-wide --------------------------------------------------------------------------
    // "Character", "Flying Character", "Character Hit".
    static const std::array<int, 3>& CharacterLayers();
    static int CharacterLayerMask();
    static int CharacterHitLayerMask();
    // Survivor -> Survivor, every other role -> Killer; std::invalid_argument outside 0..4.
    static SharedModels::PlayerRole CharacterRoleToPlayerRole(InGameCharacterRole role);

    // ---- role relations (pure) ----------------------------------------------------------------
    // std::out_of_range for a role outside 0..4; `target` is required.
    bool IsEnemy(const CharacterBehaviour& target) const;
    bool IsAlly(const CharacterBehaviour* target) const;
    bool CanAttack(const IDamageReceiver* to) const;

    // ---- IDamageReceiver ----------------------------------------------------------------------
    void TakeGhostDamage(std::int32_t value) override;
    std::int32_t TakeActualDamage(std::int32_t value) override;
    void TakeTimeUpDamage(std::int32_t value) override;
    std::int32_t ActualHp() const override;
    // Changes the state through the state machine; a change it refuses changes nothing.
    void SetState(CharacterStateType stateType) override;
    void Attacked(CharacterBehaviour* from) override;
    bool IsDamageReceivable(const CharacterBehaviour* from) const override;
    // The character itself is the receiver: transform and object are its own root ones, not those
    // of a hit limb or of the body model.
    Platform::Core::Transform* DamageReceiverTransform() const override { return transform(); }
    Platform::Core::GameObject* DamageReceiverObject() const override { return gameObject(); }
    // Lets code that holds just an IDamageReceiver get back to the whole character without a cast.
    // The const overload keeps a read-only receiver read-only.
    CharacterBehaviour* AsCharacter() override { return this; }
    const CharacterBehaviour* AsCharacter() const override { return this; }

    // ---- IContextualActionTarget (a survivor to be healed) ------------------------------------
    std::string ActionName() const override;
    Platform::Core::Transform* GetPivotTransform() const override { return transform(); }
    bool CanInteract(const CharacterBehaviour* characterBehaviour) const override;
    Platform::Core::GameObject* ObjectRoot() const override { return gameObject(); }

    // ---- ICameraTarget ------------------------------------------------------------------------
    Platform::Core::Transform* CameraFollowTarget() const override;
    Platform::Core::Transform* CameraLookAtTarget() const override;
    Observable<AssetReference> OnOverriddenCameraChanged() const override;
    // The subject converts to an Observable on return, so a camera can listen for the stop but
    // cannot raise it; raising goes through StopCameraFollowing.
    Observable<Unit> OnStopCameraFollowing() const override { return onStopCameraFollowing; }

    // ---- IUnlocker ----------------------------------------------------------------------------
    float UnlockSpeed() const override;
    // Uses the object's instance id, so two characters made from the same master record still
    // count as different unlockers.
    std::int32_t UnlockerId() const override { return GetInstanceID(); }

    // ---- hit points, damage and recovery ------------------------------------------------------
    std::int32_t TakeActualDamageInternal(std::int32_t value);
    void RecoverDamage(std::int32_t value);
    void RestoreDying();
    void PlayRecoveryEffect();
    // GhostHp is the shown side of the pair held in hp, whereas ActualHp is the confirmed one.
    // SetGhostHp writes the shown side directly and skips the reconciliation done by SetActualHp,
    // so it suits a local prediction and not a value received from the host.
    std::int32_t GhostHp() const { return hp.Value.Value(); }
    void SetGhostHp(std::int32_t value) { hp.Value.SetValue(value); }
    // The host's value arriving: the shown value follows every rise, and a fall only as far as
    // the prediction has not already gone.
    void SetActualHp(std::int32_t value);
    // Two streams, because the two sides of hp can change at different moments. Anything that must
    // follow confirmed hit points listens to this one; a display that should react at once to
    // predicted damage listens to OnGhostHpChanged.
    Observable<std::int32_t> OnActualHpChanged() const { return hp.OnActualValueChanged(); }
    Observable<std::int32_t> OnGhostHpChanged() const { return hp.OnValueChanged(); }
    Observable<std::int32_t> OnLostActualHp() const;
    void AddImmortalPower(std::int32_t value);
    void ResetImmortalPower();
    void ReplicateImmortalPower(float value);

    // ---- life: creation, initialisation, ticks, commands ----------------------------------------
    Platform::Async::Task<> Initialize(const CharacterInitializationParameter& arg);
    Platform::Async::Task<> StartCommandQueue();
    void OnInput(const ControllerInputData& inputData);
    void UpdateLogic(float deltaTime);
    void RemoteControl(const InGameCharacterInput& input, float deltaTime);
    void EnableLocalControl(bool value);
    void Despawn();
    void StartAI();
    void StopAI() override;
    Platform::Async::Task<> LoadBrain(const std::string& runtimeKeyValue);
    // Appends a command to the queue; the queue runs them one at a time in arrival order.
    void EnqueueCommand(std::shared_ptr<ICharacterBehaviourCommand> command);

    // ---- commands (queued) ---------------------------------------------------------------------
    void ChangeCurrentItem(const std::string& value) override;
    void LoadDefaultWeapon() override;
    void LoadWeapon(std::shared_ptr<InGameWeaponItem> weaponItem) override;
    void LoadMedicalKit(std::shared_ptr<InGameMedicalKitItem> medicalKitItem) override;
    void TriggerWeapon(bool isTriggered);
    void InvokePassiveSkill(const std::string& skillMasterId);
    void EnableAimIK();
    void DisableAimIK();
    void PlayAttackMotion(const WeaponTriggerParameter& weaponTriggerParameter);
    void StopAttackMotion();
    void ReplicateWeaponTrigger(const std::string& weaponId, const Vector3& position, const Vector3& forward,
                                std::int32_t chainIndex);
    void SkillAttack(std::shared_ptr<const MasterData::WeaponMasterData> weaponMasterData);

    // ---- requests and events ------------------------------------------------------------------
    void SetInventory(InGameInventory* inventory);
    // False for an item without a master record; with a full inventory only an immediate recovery
    // or the treasure may be picked.
    bool CanPick(const MasterData::AbstractInGameItemMasterData* itemMasterData) const;
    void DropItem(const std::string& dropItemId);
    // Stores the id and informs the OnItemChanged listeners, nothing more: this call loads no
    // weapon or kit by itself. ChangeCurrentItem, LoadWeapon and LoadMedicalKit are the queued
    // operations that deal with the item in hand.
    void SetCurrentItemId(const std::string& value) override { itemId.SetValue(value); }
    void SetCurrentWeapon(const InGameWeaponItem& weaponItem);
    void NotifyWeaponTrigger(const WeaponTriggerParameter& param);
    void NotifyReloadWeapon();
    void RecoilWeapon(const RecoilParameter& recoilParameter);
    void ShowWeapon();
    void HideWeapon();
    // Only the flag changes here. Pick and drop are offered as separate observables,
    // OnPickTreasure and OnDropTreasure, next to OnChangedHasTreasure, which carries the flag
    // itself.
    void SetTreasure(bool value) { hasTreasure.SetValue(value); }
    void UseMedicalKit();
    void DoContextualAction();
    void StartUnlocking(LockDeviceBehaviour* target);
    void EndUnlocking(LockDeviceBehaviour* target);
    void StartHealing(CharacterBehaviour* target);
    void EndHealing(CharacterBehaviour* target);
    void StartUnboxing(ItemBoxBehaviour* target);
    void EndUnboxing(bool isUnlocked);
    void CancelInGameTask();
    void ReceiveHealing();
    void RecieveStartHealing(CharacterBehaviour* healer);
    void RecieveStopHealing(CharacterBehaviour* healer);
    void SetMovement(CharacterMovement characterMovement) override;
    void StandUpAndRun() override;
    void Alert();
    // A plain flag, not a counter: after two suspends a single ResumeControl lifts both. It is
    // separate from ControlEnabled, which goes on reporting true while control is suspended, so
    // code that must respect a suspension has to test ControlSuspended as well.
    void SuspendControl() override { ControlSuspended = true; }
    void ResumeControl() override { ControlSuspended = false; }
    std::shared_ptr<CharacterBodySilhouette> ApplySilhouette(CharacterBehaviour* from, const Color& color, float time);
    void VocalizeFoundedEnemy(CharacterBehaviour* from);
    void DisableAllSilhouette();
    void DetectedBySensing(float time);
    void UndetectedBySensing();
    void RevealStealth();
    void EnterStealthArea();
    void ExitStealthArea();
    void FeelKillerAction(const CharacterBehaviour* killer, bool ignoreDistance);
    void FeelKillerPoem(const CharacterBehaviour* killer, const std::string& poem, bool ignoreDistance);
    bool GetIsInEnemyWiffDetectionRange(const CharacterBehaviour* enemy) const;
    void InvokeSensing();
    void UpdateBgm();
    void RevealTarget(CharacterBehaviour* target, float duration);
    void TriggerPossession() override;
    // Records the target on this side only. The target's own isPossessed flag is separate state,
    // set through SetPossessed on that character, so the two ends have to be updated by separate
    // calls. The pointer is not owned, and null stands for no target.
    void SetPossessionTarget(CharacterBehaviour* target) { possessionTarget.SetValue(target); }
    void SetPossessed(bool value);
    void RequestReleasePossession();
    void RequestImmortalTransform();
    void RequestReleaseImmortalTransform();
    void RequestMimicTransform();
    void RequestReleaseMimicTransform();
    void RequestMimicOffensive();
    void InvokeReleaseMimic();
    void CopyMimicTarget();
    // Writes the received value straight into mimicTarget, so it raises OnMimicTargetChanged and
    // not the separate OnCopyMimicTarget event. The type is spelled ::Orvik::CharacterWithSkin
    // because the class has a field called CharacterWithSkin, which hides the type's name inside
    // the class.
    void ReplicateMimicTarget(const ::Orvik::CharacterWithSkin& characterWithSkin) { mimicTarget.SetValue(characterWithSkin); }
    void SetOffensive() override;
    // Stores a borrowed pointer and publishes it through OnWatchTargetChanged. Starting and
    // stopping the watcher are separate calls, StartWatcher and StopWatcher.
    void SetWatchTarget(CharacterBehaviour* target) { watchTarget.SetValue(target); }
    void StartWatcher() override;
    void StopWatcher() override;
    void StopCameraFollowing();
    void RequestSensing();
    // The three arguments match SpawnEffectVolumeRequest position by position: id, position,
    // rotation. A tuple has no field names, so a change of order here has to be repeated in the
    // alias and in each handler of OnRequestedSpawnEffectVolume.
    void RequestSpawnEffectVolume(const std::string& id, const Vector3& position, const Quaternion& rotation);
    // Matches SpawnMobRequest in the same way: id, position, stun time. The last element is a bare
    // float, so the compiler would not notice if another float were put in its place.
    void RequestSpawnMob(const std::string& id, const Vector3& position, float stunTime);
    void Call();
    void Escape();
    void RequestApproachingCandidate(CharacterBehaviour* candidate);
    void GiveUpApproachingCandidate();
    void SetApproachingCandidate(CharacterBehaviour* candidate);
    // Restrictions are counted, not switched, so that independent sources can overlap: with two
    // added, one removal still leaves one in force. Each source has to pair its own add with
    // exactly one RemoveAttackRestriction.
    void AddAttackRestriction();
    // std::invalid_argument without an earlier AddAttackRestriction.
    void RemoveAttackRestriction();
    void RequestEmergency();
    void ResultEmergency(bool isWarp, std::int32_t forbiddenSec, const Vector3& spawnPt);

    // ---- motion, aiming, contacts -------------------------------------------------------------
    void Move(const InGameCharacterInput& input, float deltaTime) override;
    void DoNotMove(const InGameCharacterInput& input, float deltaTime) override;
    void MoveToward(const Vector3& position, float deltaTime);
    void Rotate(const Vector3& forward, float deltaTime);
    void Navigate(const Vector3& targetPos);
    void CancelNavigation();
    void Teleport(const Vector3& pos) override;
    void SetFloaterCollider(bool value);
    void AfterOverriddenCameraUpdate();
    void UpdateFocus() override;
    void Unfocus();
    void ReplicateFocusedPosition(const Vector3& value);
    void ReplicateAimIK(bool aimIK);
    void ReplicateAnimationState(const std::string& animationState);
    void ReplicateVelocity(const Vector3& value);
    void ReplicateGrounded(bool value);
    void Harm(Harmful* harmful);
    // The stick input that MoveToward and Rotate hand on: world direction turned into the camera's.
    std::shared_ptr<InGameCharacterInput> StickInputToward(const Vector3& direction, float strength) const;

    // ---- read-only properties -----------------------------------------------------------------
    bool IsKiller() const { return CharacterRole == InGameCharacterRole::Killer; }
    bool IsSurvivor() const { return CharacterRole == InGameCharacterRole::Survivor; }
    bool IsMob() const { return CharacterRole == InGameCharacterRole::Mob; }
    bool IsImmortalKiller() const { return CharacterRole == InGameCharacterRole::ImmortalKiller; }
    bool IsMimicSurvivor() const { return CharacterRole == InGameCharacterRole::MimicSurvivor; }
    // Groups the two survivor-like roles. CharacterRoleToPlayerRole draws the line elsewhere: a
    // MimicSurvivor gives true here but maps to the Killer player role there, so the two are not
    // interchangeable.
    bool IsSurvivorOrMimicSurvivor() const { return IsSurvivor() || IsMimicSurvivor(); }
    bool IsPossessing() const;
    bool IsDying() const;
    bool IsEscaped() const;
    bool IsDeadOrDying() const;
    bool IsInvincible() const;
    bool IsInjured() const;
    std::int32_t MaxHp() const { return maxHp; }
    // maxHp and maxHpMultip belong together, because CurrentHpRatio uses the second in place of a
    // division by the first. Go through this setter and do not assign maxHp alone, or the ratio
    // would still be scaled to the previous maximum.
    void SetMaxHp(std::int32_t value);
    // Multiplies by a stored factor, which has to be 1 / maxHp for the result to be a ratio. With
    // a maximum of 200 the factor is 0.005, so 50 actual points give 0.25. The factor starts at 0,
    // so the ratio reads 0 until a maximum is set. It uses actual, not ghost, hit points, so
    // predicted damage does not show in it yet.
    float CurrentHpRatio() const { return static_cast<float>(ActualHp()) * maxHpMultip; }
    // Reads the stored flag and does not compare hit points on each call, so it is as current as
    // the last update of isLowHp.
    bool IsLowHp() const { return isLowHp.Value(); }
    float ImmortalPower() const { return immortalPower.Value(); }
    bool IsImmortalPowerFull() const;
    float ImmortalPowerRate() const;
    // This and the getters that follow lend a pointer to a part the character keeps. Callers must
    // not delete it or hold it beyond the character's life, and get null as long as the part has
    // not been created.
    CharacterBehaviourStateMachine* StateMachine() const { return stateMachine.get(); }
    CharacterBehaviourSensor* Sensor() const { return sensor.get(); }
    CharacterBehaviourSkill* Skill() const { return skill; }
    CharacterBehaviourHealingTarget* HealingTarget() const { return healingTarget.get(); }
    CharacterComposition* Composition() const { return composition; }
    CharacterInGameVoiceController* VoiceController() const;
    Platform::Physics::CharacterController* CharacterController() const { return characterController; }
    Platform::Navigation::NavMeshAgent* NavMeshAgent() const { return navMeshAgent; }
    Battle::PossessionTimer* PossessionTimer() const { return possessionTimer.get(); }
    // Dereferences without a check, so currentInput must be set before the first call. Although
    // the method is const, it returns a modifiable reference, and a caller that writes to it
    // changes the input seen by the other users of CurrentInput and WorkInput.
    InGameCharacterInput& CurrentInput() const override { return *currentInput; }
    CharacterBehaviourLocalController* LocalController() const { return localController.get(); }
    CharacterBehaviourStealth* Stealth() const { return stealth.get(); }
    CharacterEye* CharacterEyeComponent() const { return characterEye; }
    AbstractBrain* Brain() const;
    // The composition's body; without a composition, the body among the object's children.
    AbstractCharacterBody* Body() const;
    AbstractWeapon* Weapon() const;
    Platform::Core::Transform* Eye() const;
    FieldOfView* EyeFov() const;
    FieldOfView* EarFov() const;
    bool HasFocusTarget() const;
    bool HasWeapon() const override;
    float Reach() const;
    bool IsCooldown() const;
    bool IsAimingRequired() const override;
    bool IsBehindLooking() const;
    bool IsJumping() const;
    bool IsShootingOrMeleeing() const;
    bool ReadyToTriggerWeapon() const;
    bool SlidingOnSlope() const;
    bool IsNavMeshAgentActive() const;
    // The value last stored by the logic step or by replication, not a live reading. The agent's
    // and the physics controller's own speeds are separate, in NavMeshAgentVelocity and
    // CharacterControllerVelocity, and may differ from it within a step.
    Vector3 Velocity() const { return velocity.Value(); }
    CharacterMovement Movement() const override { return movement.Value(); }
    // Says whether the local player drives this character; it does not take ControlSuspended into
    // account.
    bool ControlEnabled() const override { return controlEnabled.Value(); }
    void SetControlEnabled(bool value) { controlEnabled.SetValue(value); }
    bool IsPossessed() const { return isPossessed.Value(); }
    CharacterBehaviour* PossessionTarget() const { return possessionTarget.Value(); }
    CharacterBehaviour* WatchTarget() const { return watchTarget.Value(); }
    bool HasTreasure() const { return hasTreasure.Value(); }
    // Returned by reference, so the text a caller sees changes with the next SetCurrentItemId.
    // Take a copy to compare the item before and after a change; StateCurrentItemId already
    // returns one.
    const std::string& CurrentItemId() const { return itemId.Value(); }
    const std::string& PlayerName() const { return playerName.Value(); }
    void SetPlayerName(const std::string& value) { playerName.SetValue(value); }
    const ::Orvik::CharacterWithSkin& MimicTarget() const { return mimicTarget.Value(); }
    // No target is represented by the empty record and not by a pointer or a flag. mimicTarget
    // starts as that record, so this is false until a non-empty one is stored, and storing the
    // empty record again clears the target.
    bool HasMimicTarget() const { return !MimicTarget().IsEmpty(); }
    bool IsMimicPossessing() const;
    CharacterBehaviour* KillerDetectTarget() const;
    IContextualActionTarget* ContextualActionTarget() const override;
    bool IsRevealed() const;
    bool IsStealth() const;
    bool IsInStealthArea() const;
    // Being healed is defined by the presence of a healer, so healActor has to go back to null
    // when the healing ends, or the character would keep reporting that it is under treatment.
    bool IsRecievedHealing() const { return healActor != nullptr; }
    // Worked out from the marker list at each call: restricted as long as at least one marker
    // remains. With three markers added, the third removal is the one that frees unlocking. No
    // event reports the change, so interested code has to ask.
    bool IsUnlockRestricted() const override { return !UnlockRestriction.empty(); }
    // Reads the reactive flag and not the attackRestriction list, which allows
    // OnIsAttackRestricted to report changes. The flag therefore has to be brought up to date
    // whenever the list gains or loses an entry.
    bool IsAttackRestricted() const override { return isAttackRestricted.Value(); }
    float UnboxSpeed() const;
    float HealTime() const;
    float FootprintVisibleTime() const { return footprintVisibleTime; }
    std::string MasterId() const;
    std::string VirtualPadLayoutId() const;
    std::string DyingVirtualPadLayoutId() const;
    std::string StateText() const;
    std::string StealthText() const;
    // True once initialisation finished.
    bool IsInitialized() const override { return isInitialized; }
    void SetInitialized(bool value) { isInitialized = value; }
    CharacterBehaviour* HealActor() const { return healActor; }
    // Belongs to the input fields further down: the stored controller data, this flag and the
    // character input that movement and states read.
    bool HasInput() const override { return hasInput; }
    float NoiseLevel() const override { return noiseLevel; }
    void SetNoiseLevel(float value) override { noiseLevel = value; }
    // These accessors return modifiable references on purpose of use: callers add and remove their
    // corrections in place, and the character reads the combined result later, as
    // MovementSpeedScale does with Scale(). Whoever adds a correction has to take it back, since
    // the object lives as long as the character.
    Utils::ParameterCorrection& UnlockSpeedParameterCorrection() { return unlockSpeedParameterCorrection; }
    Utils::ParameterCorrection& UnboxSpeedParameterCorrection() { return unboxSpeedParameterCorrection; }
    Utils::ParameterCorrection& AttackDamageParameterCorrection() { return attackDamageParameterCorrection; }
    Utils::ParameterCorrection& MovementSpeedParameterCorrection() { return movementSpeedParameterCorrection; }
    Utils::ParameterCorrection& EyeParameterCorrection() { return eyeParameterCorrection; }
    Utils::ParameterCorrection& TakingDamageCorrection() { return takingDamageCorrection; }
    Utils::ParameterCorrection& HealTimeParameterCorrection() { return healTimeParameterCorrection; }
    const std::vector<Unit>& UnlockRestrictionMarkers() const { return UnlockRestriction; }
    std::size_t QueuedCommandCount() const { return commandQueue.size(); }

    // ---- observables --------------------------------------------------------------------------
    Observable<std::string> OnPlayerNameChanged() const { return playerName; }
    Observable<CharacterMovement> OnMovementChanged() const { return movement; }
    Observable<std::string> OnItemChanged() const { return itemId; }
    Observable<bool> OnPossessedChanged() const { return isPossessed; }
    Observable<bool> OnControlEnabledChanged() const { return controlEnabled; }
    Observable<CharacterBehaviour*> OnWatchTargetChanged() const { return watchTarget; }
    Observable<Sound::CharacterSoundMaterialType> OnChangedSoundMaterial() const { return soundMaterialType; }
    Observable<bool> OnChangedHasTreasure() const { return hasTreasure; }
    Observable<float> OnImmortalPowerChanged() const { return immortalPower; }
    Observable<::Orvik::CharacterWithSkin> OnMimicTargetChanged() const { return mimicTarget; }
    Observable<CharacterBehaviour*> OnPossessionTargetChanged() const;
    Observable<bool> OnChangedIsLowHp() const;
    Observable<Unit> OnPickTreasure() const;
    Observable<Unit> OnDropTreasure() const;
    Observable<Unit> OnIsAttackRestricted() const;
    Observable<bool> OnInventoryAttached() const { return inventoryAttached; }
    Observable<Vector3> OnVelocityChanged() const { return velocity; }
    Observable<bool> OnContextualPressedChanged() const { return contextualPressed; }
    Observable<::Orvik::CharacterWithSkin> OnCopyMimicTarget() const { return onCopyMimicTarget; }
    Observable<CharacterStateType> OnStateChanged() const;
    Observable<bool> OnEnterNearByKiller() const;
    Observable<float> OnDistanceToKillerChanged() const;
    Observable<bool> OnChangedInStealthArea() const;
    Observable<std::string> OnAnimationStateChanged() const;

    // From here on the getters are backed by subjects, which keep no value. A listener that
    // subscribes after the event has missed it, so subscriptions have to be in place before the
    // action that raises it.
    Observable<WeaponTriggerParameter> OnWeaponTriggered() const { return onWeaponTriggered; }
    Observable<HitParameter> OnHit() const { return onHit; }
    Observable<Unit> OnPlayRecoveryEffect() const { return onPlayRecoveryEffect; }
    Observable<AttackParameter> OnAttack() const { return onAttack; }
    Observable<Harmful*> OnHarmed() const { return onHarmed; }
    Observable<Unit> OnExit() const { return onExit; }
    Observable<Unit> OnContextualAction() const { return onContextualAction; }
    Observable<Unit> OnPickFail() const { return onPickFail; }
    Observable<LockDeviceBehaviour*> OnStartUnlocking() const { return onStartUnlocking; }
    Observable<LockDeviceBehaviour*> OnEndUnlocking() const { return onEndUnlocking; }
    Observable<CharacterBehaviour*> OnStartHealing() const { return onStartHealing; }
    Observable<CharacterBehaviour*> OnEndHealing() const { return onEndHealing; }
    Observable<Unit> OnReceiveHealing() const { return onReceiveHealing; }
    Observable<ItemBoxBehaviour*> OnStartUnboxing() const { return onStartUnboxing; }
    Observable<bool> OnEndUnboxing() const { return onEndUnboxing; }
    Observable<std::string> OnDropItem() const { return onDropItem; }
    Observable<Unit> OnOutOfPlayField() const { return onOutOfPlayField; }
    Observable<CharacterBehaviour*> OnAttacked() const { return onAttacked; }
    Observable<Unit> OnAlert() const { return onAlert; }
    Observable<float> OnSilhouetteDetected() const { return onSilhouetteDetected; }
    Observable<Unit> OnSilhouetteUndetected() const { return onSilhouetteUndetected; }
    Observable<Unit> OnCancelInGameTask() const { return onCancelInGameTask; }
    Observable<Unit> OnReloadWeapon() const { return onReloadWeapon; }
    Observable<Unit> OnStartWatcher() const { return onStartWatcher; }
    Observable<Unit> OnStopWatcher() const { return onStopWatcher; }
    Observable<Unit> OnKillerFound() const { return onKillerFound; }
    Observable<Unit> OnDespawn() const { return onDespawn; }
    Observable<CharacterBehaviour*> OnRequestPossession() const { return onRequestPossession; }
    Observable<Unit> OnRequestReleasePossession() const { return onRequestReleasePossession; }
    Observable<Unit> OnRequestImmortalTransform() const { return onRequestImmortalTransform; }
    Observable<Unit> OnRequestReleaseImmortalTransform() const { return onRequestReleaseImmortalTransform; }
    Observable<Unit> OnRequestMimicTransform() const { return onRequestMimicTransform; }
    Observable<Unit> OnRequestReleaseMimicTransform() const { return onRequestReleaseMimicTransform; }
    Observable<Unit> OnRequestOffensive() const { return onRequestOffensive; }
    Observable<Unit> OnRequestSensing() const { return onRequestSensing; }
    Observable<Unit> OnUseMedicalKit() const { return onUseMedicalKit; }
    Observable<std::int32_t> OnDamageTaken() const { return onDamageTaken; }
    // The pair holds the character to reveal first and the duration second, as passed to
    // RevealTarget.
    Observable<RevealRequest> OnRevealTarget() const { return onRevealTarget; }
    Observable<SpawnEffectVolumeRequest> OnRequestedSpawnEffectVolume() const { return onRequestedSpawnEffectVolume; }
    Observable<SpawnMobRequest> OnRequestedSpawnMob() const { return onRequestedSpawnMob; }
    Observable<Unit> OnCall() const { return onCall; }
    Observable<EmergencyCheckResult> OnRequestEmergency() const { return onRequestEmergency; }
    Observable<CharacterBehaviour*> OnRequestApproachingCandidate() const { return onRequestApproachingCandidate; }
    Observable<Unit> OnGiveUpApproachingCandidate() const { return onGiveUpApproachingCandidate; }
    Observable<Unit> OnFeelKillerAction() const { return onFeelKillerAction; }
    Observable<std::string> OnFeelKillerPoem() const { return onFeelKillerPoem; }
    // Carries no data, although ReplicateWeaponTrigger receives a weapon id, position, direction
    // and chain index. Listeners learn that a replicated trigger took place, not its details.
    Observable<Unit> OnReplicateWeaponTrigger() const { return onReplicateWeaponTrigger; }
    Observable<Unit> OnChangeCurrentItem() const { return onChangeCurrentItem; }

    // ---- template-set and tuning fields -------------------------------------------------------
    Platform::Physics::CharacterController* characterController = nullptr;
    Platform::Navigation::NavMeshAgent* navMeshAgent = nullptr;
    CharacterEye* characterEye = nullptr;
    CharacterComposition* composition = nullptr;
    CharacterInGameVoiceController* voiceController = nullptr;
    float footprintVisibleTime = 5.0f;

private:
    // Holds the shown and the actual hit points together with their two change streams, so
    // prediction and confirmation cannot be split between unrelated fields.
    Utils::GhostValue<std::int32_t> hp;
    ReactiveProperty<float> immortalPower{0.0f};
    ReactiveProperty<CharacterMovement> movement{CharacterMovement::Walk};
    ReactiveProperty<bool> controlEnabled{false};
    ReactiveProperty<std::string> itemId{std::string()};
    ReactiveProperty<bool> inventoryAttached{false};
    // Holds ids instead of pointers, so an entry for an object that has since been destroyed is
    // stale but never dangling. As a set it keeps one entry however often the same id is inserted,
    // and one erase removes it.
    std::unordered_set<std::int32_t> currentHarmfulTargets;
    ReactiveProperty<Vector3> velocity{Vector3()};
    ReactiveProperty<bool> isPossessed{false};
    // Not owned. The watched character can disappear independently of this one, so the pointer has
    // to be cleared or replaced before that character is destroyed; the same holds for
    // possessionTarget below.
    ReactiveProperty<CharacterBehaviour*> watchTarget{nullptr};
    ReactiveProperty<CharacterBehaviour*> possessionTarget{nullptr};
    ReactiveProperty<Sound::CharacterSoundMaterialType> soundMaterialType{Sound::CharacterSoundMaterialType::Dirt};
    ReactiveProperty<bool> contextualPressed{false};
    ReactiveProperty<bool> hasTreasure{false};
    ReactiveProperty<bool> isLowHp{false};

    // The subjects stay private so that an event can be raised only from inside the class; the
    // outside sees them through the getters above. A new event therefore needs both a subject here
    // and a getter there.
    Subject<WeaponTriggerParameter> onWeaponTriggered;
    Subject<HitParameter> onHit;
    Subject<Unit> onPlayRecoveryEffect;
    Subject<AttackParameter> onAttack;
    Subject<Harmful*> onHarmed;
    Subject<Unit> onExit;
    Subject<Unit> onContextualAction;
    Subject<Unit> onPickFail;
    Subject<LockDeviceBehaviour*> onStartUnlocking;
    Subject<LockDeviceBehaviour*> onEndUnlocking;
    Subject<CharacterBehaviour*> onStartHealing;
    Subject<CharacterBehaviour*> onEndHealing;
    Subject<Unit> onReceiveHealing;
    Subject<ItemBoxBehaviour*> onStartUnboxing;
    Subject<bool> onEndUnboxing;
    Subject<std::string> onDropItem;
    Subject<Unit> onOutOfPlayField;
    Subject<CharacterBehaviour*> onAttacked;
    Subject<Unit> onAlert;
    Subject<float> onSilhouetteDetected;
    Subject<Unit> onSilhouetteUndetected;
    Subject<Unit> onCancelInGameTask;
    Subject<Unit> onReloadWeapon;
    Subject<Unit> onStartWatcher;
    Subject<Unit> onStopWatcher;
    Subject<Unit> onKillerFound;
    Subject<Unit> onDespawn;
    Subject<CharacterBehaviour*> onRequestPossession;
    Subject<Unit> onRequestReleasePossession;
    Subject<Unit> onRequestImmortalTransform;
    Subject<Unit> onRequestReleaseImmortalTransform;
    Subject<Unit> onRequestMimicTransform;
    Subject<Unit> onRequestReleaseMimicTransform;
    Subject<Unit> onRequestOffensive;
    Subject<Unit> onRequestSensing;
    Subject<Unit> onUseMedicalKit;
    Subject<std::int32_t> onDamageTaken;
    Subject<RevealRequest> onRevealTarget;
    Subject<SpawnEffectVolumeRequest> onRequestedSpawnEffectVolume;
    Subject<SpawnMobRequest> onRequestedSpawnMob;
    Subject<Unit> onCall;
    Subject<EmergencyCheckResult> onRequestEmergency;
    Subject<CharacterBehaviour*> onRequestApproachingCandidate;
    Subject<Unit> onGiveUpApproachingCandidate;
    Subject<Unit> onFeelKillerAction;
    Subject<std::string> onFeelKillerPoem;
    Subject<Unit> onReplicateWeaponTrigger;
    Subject<Unit> onChangeCurrentItem;

    // A deque suits arrival order: append at the back, take from the front. Shared ownership keeps
    // a command alive while it waits, even if the caller has dropped its own pointer.
    std::deque<std::shared_ptr<ICharacterBehaviourCommand>> commandQueue;
    // Shared, unlike the parts below, so another holder can keep the machine alive after the
    // character lets go of it. LogicStateMachine dereferences it without a check, so it must exist
    // before the first logic step.
    std::shared_ptr<CharacterBehaviourStateMachine> stateMachine;
    std::unique_ptr<CharacterBehaviourLocalController> localController;
    std::unique_ptr<CharacterBehaviourHealingTarget> healingTarget;
    std::unique_ptr<CharacterBehaviourSensor> sensor;
    std::unique_ptr<CharacterBehaviourStealth> stealth;
    // A raw pointer among owning ones: the character does not delete the skill part, so its
    // lifetime is governed elsewhere.
    CharacterBehaviourSkill* skill = nullptr;
    // Room for exactly one hit, kept as a member so that a ray query can reuse the buffer. A query
    // that writes here can report a single hit, and its result stands only until the next one
    // overwrites it.
    std::array<Platform::Physics::RaycastHit, 1> hitData{};
    ReactiveProperty<std::string> playerName{std::string()};
    bool isInitialized = false;

public:
    std::int32_t LogicLod = 0;
    ::Orvik::CharacterWithSkin CharacterWithSkin;
    // Field and type share a name, and inside the class the field wins, so the type has to be
    // written with its namespace. The record is const and shared: it can be read by several
    // characters but not changed through this pointer.
    std::shared_ptr<const MasterData::ImmortalKillerMasterData> ImmortalKillerMasterData;
    ISituationEventSender* SituationEventSender = nullptr;
    // Starts as Survivor, so a character whose role has not been assigned yet answers IsSurvivor
    // with true. Assign the role before anything depends on the role tests, IsEnemy or IsAlly.
    InGameCharacterRole CharacterRole = InGameCharacterRole::Survivor;
    bool IsDivineBeast = false;
    // A factor whose default of 1 leaves the amount it multiplies unchanged; 0.5 would halve it.
    // ImmortalPowerUpRatio below starts at the same neutral value.
    float PossessedDamageRatio = 1.0f;
    float ImmortalPowerUpRatio = 1.0f;
    std::string MimicWeaponItemMasterId;  // set by a mimic's initialisation
    std::string PossessedMessage;
    AssetReference ReitaiIconAsset;
    AssetReference KengenIconAsset;
    AssetReference IconSpriteReference;
    AssetReference RollIconSpriteReference;
    // Not owned, and null until an inventory is attached; HasInventory is exactly this null test.
    // Writing the field directly does not touch inventoryAttached, so OnInventoryAttached
    // listeners would hear nothing; use SetInventory.
    InGameInventory* Inventory = nullptr;
    std::shared_ptr<IInGameItem> DefaultWeapon;
    // The master record of the weapon in use, not the weapon object itself, which Weapon()
    // returns. Being shared, the old record stays valid for code that still holds it when another
    // weapon takes its place.
    std::shared_ptr<const MasterData::WeaponMasterData> CurrentWeapon;
    // States read and write this through Attacking and SetAttacking. It is a plain field with no
    // event, so other code has to poll it.
    bool IsAttacking = false;
    bool IsOffensive = false;

private:
    float noiseLevel = 0.0f;

    // Input is kept in two forms: the raw controller data, as taken by OnInput, and the character
    // input that Move and the states consume. ApplyStoredInput is the step by which the logic asks
    // for the stored input to be applied.
    std::shared_ptr<ControllerInputData> currentInputData;
    bool hasInput = false;
    std::shared_ptr<InGameCharacterInput> currentInput;

public:
    bool ControlSuspended = false;
    Vector3 GroundNormal;
    CharacterBehaviour* LastActedCharacter = nullptr;
    // Passes a value from a command to a state: commands write it through
    // SetSkillAttackWeaponMasterId, and the skill states read it through
    // StateSkillAttackWeaponMasterId. It has to be written before the state that uses it begins.
    std::string SkillAttackWeaponMasterId;
    // Read by the states through StateDespawnOnReleasePossession, so it must be set before the
    // release is carried out to have any effect.
    bool DespawnOnReleasePossession = false;

private:
    Subject<Unit> onStopCameraFollowing;
    ReactiveProperty<AssetReference> weaponCamera{AssetReference()};

public:
    AssetReference DefaultCameraTemplateAsset;
    float StunTime = 0.0f;

private:
    Utils::ParameterCorrection unlockSpeedParameterCorrection;
    Utils::ParameterCorrection unboxSpeedParameterCorrection;
    Utils::ParameterCorrection attackDamageParameterCorrection;
    Utils::ParameterCorrection movementSpeedParameterCorrection;
    Utils::ParameterCorrection eyeParameterCorrection;
    Utils::ParameterCorrection takingDamageCorrection;
    Utils::ParameterCorrection healTimeParameterCorrection;

public:
    std::vector<Unit> UnlockRestriction;

private:
    // Unit carries no data, so the number of entries is all this list says; which entry gets
    // removed makes no difference. isAttackRestricted is its published summary, and the two have
    // to change together.
    std::vector<Unit> attackRestriction;
    ReactiveProperty<bool> isAttackRestricted{false};
    // Both values are 0 until SetMaxHp runs, so neither MaxHp nor CurrentHpRatio means anything
    // before then.
    std::int32_t maxHp = 0;
    float maxHpMultip = 0.0f;
    // One pointer, so one healer is recorded at a time. It is borrowed and must be cleared before
    // the healer is destroyed, because HealActor hands it out unchecked.
    CharacterBehaviour* healActor = nullptr;
    // Written with Battle:: because the accessor PossessionTimer() hides the class name inside
    // this class. StatePossessionTimer and the public accessor both lend this same object and
    // return null while there is none.
    std::unique_ptr<Battle::PossessionTimer> possessionTimer;
    // The HUD's panels, found when a work starts or a heal reaches this character.
    mutable InGameProgressViewLink workProgressBar{InGameProgressViewKind::ProgressBar};
    // Mutable, like the link above, because the lookups WorkFindProgressBar and
    // WorkFindTaskProgression are const yet may have to remember the panel they found.
    mutable InGameProgressViewLink workTaskProgression{InGameProgressViewKind::TaskProgression};

public:
    Battle::CharacterTrackable* CharacterTrackable = nullptr;
    float RequestEmergencyTime = 0.0f;
    std::int32_t ForbiddenRequestEmergencySec = 0;
    // Whether a damage source belongs to this character's network instance; the network face
    // replaces it when the character starts on the network.
    std::function<bool(const Platform::Core::GameObject*)> AreSameContext = [](const Platform::Core::GameObject*) {
        // Until it is replaced, each damage source counts as belonging to this instance, so a
        // character without a network face is not cut off from damage. A replacement must be
        // callable, since invoking an empty std::function throws std::bad_function_call.
        return true;
    };
    // How the stage's pickables are told apart from the other contextual targets: the item a
    // target offers, with `isPickable` set when it is a pickable. Set by the stage world.
    static inline std::function<std::shared_ptr<const MasterData::AbstractInGameItemMasterData>(IContextualActionTarget*,
                                                                                              bool& isPickable)>
        PickableItemOf;
    // Which kind of stage object a contextual target is (terminal, item box …); Other when unset.
    // Set by the stage world.
    static inline std::function<ContextualTargetKind(const IContextualActionTarget*)> StageTargetKindOf;


private:
    // An event separate from the mimicTarget property below: this one announces that a target was
    // copied, while the property holds the target in force, including one that arrived through
    // ReplicateMimicTarget.
    Subject<::Orvik::CharacterWithSkin> onCopyMimicTarget;
    ReactiveProperty<::Orvik::CharacterWithSkin> mimicTarget{::Orvik::CharacterWithSkin::Empty()};

    // ---- the character as its logic step, states and commands see it ----------------------------
    CharacterBehaviourStateMachine& LogicStateMachine() override { return *stateMachine; }
    // The overrides from here on are private, yet they can be called through their context
    // interfaces, because access is checked against the type the caller holds. Code with a
    // CharacterBehaviour pointer is kept to the public methods, while states and commands see just
    // what their context offers.
    void ApplyStoredInput() override;
    void SensorFixedUpdate() override;
    void SetContextualPressed(bool value) override { contextualPressed.SetValue(value); }
    float MovementSpeedScale() override { return movementSpeedParameterCorrection.Scale(); }
    // Writes the same property that Velocity() reads and OnVelocityChanged publishes, so the logic
    // step's result reaches listeners without a further call.
    void SetLogicVelocity(const Vector3& value) override { velocity.SetValue(value); }
    Vector3 LogicPosition() const override;
    Quaternion LogicRotation() const override;
    bool NavMeshAgentEnabled() const override;
    bool NavMeshAgentOnNavMesh() const override;
    Vector3 NavMeshAgentVelocity() const override;
    Vector3 CharacterControllerVelocity() const override;
    // Body() may return null, and the Body... calls below depend on a body, so states can use this
    // to find out first.
    bool HasBody() const override { return Body() != nullptr; }
    bool BodyInExclusiveAction() const override;
    void BodyUpdateFromNavMeshAgent(float deltaTime) override;
    void BodySetMovementSpeedScale(float scale) override;

    // StageTargetKindOf is static, hence one hook shared by all characters, and it starts empty.
    // Calling an empty std::function throws std::bad_function_call, so it has to be tested before
    // use; PickableItemOf above needs the same care.
    ContextualTargetKind ContextualTargetKindOf(const IContextualActionTarget* target) const override;
    InGameCharacterRole StateRole() const override { return CharacterRole; }
    bool Attacking() const override { return IsAttacking; }
    void SetAttacking(bool value) override { IsAttacking = value; }
    float CurrentFocusTime() const override;
    void WeaponInput(bool trigger) override;
    // The optional makes the absence of an attached weapon item an explicit result, so callers
    // must check it before reading the info.
    std::optional<AttachedWeaponItemInfo> AttachedWeaponItem() const override;
    void SetVirtualPadLayout() override;
    bool AutoFireEnabled() const override;
    float AutoFireFocusTime() const override;
    void ShowBody() override;
    void BodyDying() override;
    bool BodyIsCurrentActionEnd() const override;
    bool BodyIsIKEnabled() const override;
    bool BodyIsReadyFireRotaion() const override;
    bool BodyGetUp() override;
    bool BodyResetKillerTransformationAnimation() override;
    BodySequence BodyPlayImmortalKillerReleaseAnimation(Platform::Async::CancellationToken cancellation) override;
    CharacterStateTarget StatePossessionTarget() const override;
    // State, command and logic code all get their position from LogicPosition, so the three views
    // cannot disagree. A change to what counts as the character's position belongs there.
    Vector3 StatePosition() const override { return LogicPosition(); }
    Battle::PossessionTimer* StatePossessionTimer() const override { return possessionTimer.get(); }
    bool StateDespawnOnReleasePossession() const override { return DespawnOnReleasePossession; }
    std::optional<std::string> MimicWeaponItemId() const override;
    BodySequence BodyPlayPossessionAnimation(ICharacterStateContext& target,
                                             Platform::Async::CancellationToken cancellation) override;
    BodySequence BodyResetPossessionAnimation(Platform::Async::CancellationToken cancellation) override;
    BodySequence BodyPlayKillerTransformationAnimation(Platform::Async::CancellationToken cancellation) override;
    BodySequence BodyPlayImmortalKillerTransformationAnimation(Platform::Async::CancellationToken cancellation) override;
    bool BodyIsSurvivor() const override;
    BodySequence BodyPlayMimicPossessionAnimation(Platform::Async::CancellationToken cancellation) override;
    BodySequence BodyPlayReleasePossessionAnimation(Platform::Async::CancellationToken cancellation) override;
    BodySequence BodySetOffensive(bool value, Platform::Async::CancellationToken cancellation) override;
    void BodyStunEnd() override;
    // The same subject that OnReceiveHealing exposes, so states and outside listeners get the same
    // healing events.
    Observable<Unit> StateOnReceiveHealing() const override { return onReceiveHealing; }
    bool CharacterWatcherActive() const override;
    void HideBody() override;
    void BodyStun() override;
    void SetDyingVirtualPadLayout() override;
    // The parameter has the same name as the reactive property movement and hides it in the method
    // body, where the property needs this->movement.
    void InputViewSetMovement(CharacterMovement movement) override;
    void ShowInputView() override;
    void HideInputView() override;
    void EnableInputButton(ButtonActionType actionType, bool value) override;
    void DeselectInventoryItem() override;

    Platform::Async::CancellationToken CommandCancellation() const override;
    Vector3 CommandPosition() const override { return LogicPosition(); }
    std::string CurrentWeaponId() const override;
    void SetCurrentWeaponMasterData(std::shared_ptr<const MasterData::WeaponMasterData> weapon) override {
        // Moves the pointer in and saves a reference count update. CurrentWeapon is a plain field,
        // so no listener is told, and passing null clears the record.
        CurrentWeapon = std::move(weapon);
    }
    void SetSkillAttackWeaponMasterId(const std::string& id) override { SkillAttackWeaponMasterId = id; }
    bool InvokeSkill(const std::string& skillMasterId) override;
    bool HasInventory() const override { return Inventory != nullptr; }
    // The parameter hides the reactive property itemId, so inside the body the plain name means
    // the id being searched for and not the item currently held.
    InventoryItemLookup FindInventoryItem(const std::string& itemId) const override;
    Platform::Async::Task<> CompositionLoadWeapon(std::shared_ptr<InGameWeaponItem> weaponItem) override;
    Platform::Async::Task<> CompositionLoadDefaultWeapon() override;
    Platform::Async::Task<> CompositionLoadMedicalKit(std::shared_ptr<InGameMedicalKitItem> medicalKitItem) override;
    HeldModel CompositionHeldModel() const override;
    std::shared_ptr<const MasterData::WeaponMasterData> DefaultWeaponMasterData() const override;
    bool WeaponAiming() const override;
    bool WeaponIsMedicalKit() const override;
    float WeaponReach() const override { return Reach(); }
    // Not to be confused with TriggerWeapon. That one takes a bool and belongs to the queued
    // commands; this one is what a running command calls, with the direction to fire in.
    void WeaponTrigger(const Vector3& direction) override;
    void WeaponReleaseTrigger() override;
    void WeaponReplicateTrigger(const Vector3& position, const Vector3& forward, bool isTriggered,
                                std::int32_t chainIndex) override;
    void BodyMelee(std::int32_t chainIndex) override;
    void BodyMeleeEnd() override;
    void BodyShot() override;
    void BodySkill() override;
    void BodyEnableAimIK() override;
    void BodyDisableAimIK() override;
    bool BodyReadyToTriggerWeapon() const override;
    bool BodyHasAimSolver() const override;
    Vector3 BodyTargetForward() const override;
    std::vector<AimAssistCandidate> FindCharacters(const Vector3& origin, float radius) const override;
    Platform::Async::Task<std::shared_ptr<const MasterData::AbstractInGameItemMasterData>> GetItemMasterData(
        const std::string& id) override;
    std::shared_ptr<InGameWeaponItem> CreateNewWeapon(std::shared_ptr<const MasterData::WeaponMasterData> record) override;

    // ---- the character at work and as the one healed (CharacterBehaviourWork.cpp) ----
    bool WorkControlEnabled() const override { return ControlEnabled(); }
    // Same object as CurrentInput but returned const, so work states can read the input without
    // altering it.
    const InGameCharacterInput& WorkInput() const override { return CurrentInput(); }
    void WorkDoNotMove(float deltaTime) override;
    void WorkHideWeapon() override { HideWeapon(); }
    void WorkShowWeapon() override { ShowWeapon(); }
    // Goes to BodyDisableAimIK directly and not to the queued DisableAimIK, so the aim is released
    // without waiting behind earlier commands.
    void WorkDisableAimIK() override { BodyDisableAimIK(); }
    void WorkCancel() override { CancelInGameTask(); }
    bool WorkContextualTargetIsCharacter() const override;
    void WorkStartUnlocking(LockDeviceBehaviour* lockDevice) override { StartUnlocking(lockDevice); }
    void WorkEndUnlocking(LockDeviceBehaviour* lockDevice) override { EndUnlocking(lockDevice); }
    void WorkStartUnboxing(ItemBoxBehaviour* itemBox) override { StartUnboxing(itemBox); }
    void WorkEndUnboxing(bool unlocked) override { EndUnboxing(unlocked); }
    void WorkStartHealing(CharacterBehaviour* target) override { StartHealing(target); }
    void WorkEndHealing(CharacterBehaviour* target) override { EndHealing(target); }
    IInGameProgressView* WorkFindProgressBar() const override;
    IInGameProgressView* WorkFindTaskProgression() const override;
    void WorkHideInventoryView() override;
    CharacterBehaviour* WorkCharacter() override { return this; }
    bool WorkIsDeadOrDying() const override { return IsDeadOrDying(); }
    bool WorkIsJumping() const override { return IsJumping(); }
    std::string WorkPlayerName() const override { return PlayerName(); }
    CharacterBehaviourHealingTarget* WorkHealingTarget() const override { return HealingTarget(); }
    Observable<Unit> OnWorkTargetActing() const override;
    // The unlocking, unboxing and healing states join the machine.
    void InstallWorkStateBuilders();
    // ---- the character as the skill and terminal-approach states see it ----
    void StateMoveToward(const Vector3& position, float deltaTime) override { MoveToward(position, deltaTime); }
    bool StateDrivenHere() const override;
    void StateRotate(const Vector3& forward, float deltaTime) override { Rotate(forward, deltaTime); }
    std::string StateCurrentItemId() const override { return CurrentItemId(); }
    std::string StateSkillAttackWeaponMasterId() const override { return SkillAttackWeaponMasterId; }
    void StateSetCurrentWeapon(const InGameWeaponItem& weaponItem) override { SetCurrentWeapon(weaponItem); }
    // Uses the queued TriggerWeapon, so a trigger from a state takes its turn after commands
    // already waiting, for example a weapon load requested just before it.
    void StateTriggerWeapon(bool isTriggered) override { TriggerWeapon(isTriggered); }
    void StateHideWeapon() override { HideWeapon(); }
    void StateShowWeapon() override { ShowWeapon(); }
    void StateSetContextualActionTarget(IContextualActionTarget* target) override;
    ActiveSkillMotionType StateActiveSkillMotionType() const override;
    Observable<bool> CompositionOnTriggerRequest() const override;
    BodySequence BodyPlaySurvivorActiveSkillAnimation(Platform::Async::CancellationToken cancellation) override;
    BodySequence BodyPlayImmortalKillerActiveSkillAnimation(Platform::Async::CancellationToken cancellation) override;
    // Lends a place at the terminal. The caller has to keep both the terminal and the returned
    // seat, because ReturnSeat needs the two of them to give it back, also when the approach is
    // broken off.
    Platform::Core::Transform* RentSeat(IContextualActionTarget* terminal) override;
    void ReturnSeat(IContextualActionTarget* terminal, Platform::Core::Transform* seat) override;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Platform::Physics::Collider* other) override;
    void OnControllerColliderHit(const Platform::Physics::ControllerColliderHit& hit) override;

private:
    // Gives the test helper access to the private members, so renaming or removing one of them can
    // break the tests even when no other code uses it.
    friend class CharacterBehaviourTestAccess;
    // The part pointers are empty until they are created, so subscriptions to a part's observables
    // can be made only after this has run.
    void CreateParts();
    void Subscribe();
    // Takes actual hit points, so the low-hp flag follows confirmed damage and does not flicker
    // with a prediction that is later corrected.
    void ApplyLowHp(std::int32_t actualHp);
    bool InState(std::initializer_list<int> types) const;
    int CurrentStateType() const;

    // A flag on the heap that can outlive the character: a callback or task holding its own copy
    // of the pointer can look at the flag without touching a destroyed object.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Declared last and therefore destroyed first, since members go in reverse order. The
    // subscriptions are released while the subjects, properties and parts above still exist; keep
    // new members that subscriptions refer to above this line.
    std::vector<Platform::Reactive::DisposablePtr> subscriptions_;
};

}  // namespace Orvik::Battle
