#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/realtime/NetworkInput.h"
#include "platform/realtime/Networked.h"
#include "platform/realtime/NetworkString.h"
#include "platform/realtime/PlayerRef.h"
#include "platform/realtime/Rpc.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterMovement.h"
#include "src/battle/character/CharacterStateType.h"
#include "src/battle/character/InGameCharacterRole.h"
#include "src/battle/character/ReportedPositionReach.h"
#include "src/battle/character/EmergencyCheckResult.h"
#include "src/battle/character/NetworkCharacterCallBounds.h"
#include "src/battle/skill/HitParameter.h"
#include "src/battle/hud/ControllerInputData.h"
#include "src/data/CharacterWithSkin.h"
#include "src/data/Guid.h"
#include "src/network/AbstractNetworkCharacter.h"
#include "src/network/NetworkGuid.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSkill.h"
#include "src/sound/VoiceId.h"
// Loading and wiring.
#include <deque>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "platform/async/Task.h"

namespace Orvik {
class AssetLoader;
}
namespace Orvik::MasterData {
class CharacterMasterData;
class MobMasterData;
}  // namespace Orvik::MasterData

namespace Orvik::Battle {

class IDamageReceiver;
class InGameInputView;
class NetworkInventory;
class IContextualActionTarget;
class InGameSkill;

// The network face of one battle character, on every peer for every character. The peer that
// simulates the character (its origin) writes the replicated block; the others follow it. It packs
// the local player's controls into the tick's input, carries the character's remote calls and wires
// the character's events to them.
class NetworkCharacter : public Network::AbstractNetworkCharacter {
public:
    using Vector3 = Platform::Math::Vector3;
    using Quaternion = Platform::Math::Quaternion;
    using Unit = Platform::Reactive::Unit;
    using PlayerRef = Platform::Realtime::PlayerRef;
    template <class T>
    using Observable = Platform::Reactive::Observable<T>;
    template <class T>
    using Subject = Platform::Reactive::Subject<T>;
    template <class T>
    using ReplaySubject = Platform::Reactive::ReplaySubject<T>;
    template <class T>
    using ReactiveProperty = Platform::Reactive::ReactiveProperty<T>;

    // Receiver, damage, fatal.
    using AttackEvent = std::tuple<IDamageReceiver*, std::int32_t, bool>;
    // Effect-volume master id, position, rotation.
    using SpawnEffectVolumeEvent = std::tuple<std::string, Vector3, Quaternion>;
    // Mob master id, position, stun time.
    using SpawnMobEvent = std::tuple<std::string, Vector3, float>;
    // Obstacle template address, position, rotation.
    using SpawnDynamicObstacleEvent = std::tuple<std::string, Vector3, Quaternion>;

    static constexpr std::size_t LodLevels = 5;
    // Proxies close this share of the gap to the replicated position per second of network ticks.
    static constexpr float GlideRate = 0.05f / 0.0033f;

    NetworkCharacter();
    // A copy (an instantiated template) keeps the settings and starts with fresh state and streams.
    NetworkCharacter(const NetworkCharacter& other);
    ~NetworkCharacter() override;

    // ---- settings (on the template)
    Platform::Core::Ref<Battle::CharacterBehaviour> characterBehaviour;
    std::shared_ptr<const MasterData::CharacterMasterData> AutoLoadCharacterMasterData;
    std::shared_ptr<const MasterData::MobMasterData> AutoLoadMobMasterData;
    // Network ticks skipped between two property writes, by the behaviour's LogicLod.
    std::array<std::int32_t, LodLevels> NetworkLodSkipFrames{0, 50, 100, 200, 400};

    // ---- state
    ReactiveProperty<std::string> animationState{std::string()};
    ReactiveProperty<CharacterStateType> characterState{CharacterStateType::Initial};
    ReactiveProperty<bool> isBrainEnabled{false};
    ReactiveProperty<bool> isLocalControlled{false};

    // ---- events of the remote-call bodies
    Subject<AttackEvent> onAttack;
    Subject<Unit> onContextualAction;
    Subject<Unit> onActiveSkillAction;
    Subject<Unit> onDyingSkillAction;
    Subject<std::string> onDropItem;
    ReplaySubject<PlayerRef> onLoaded;
    Subject<Battle::CharacterBehaviour*> onRequestPossession;
    Subject<Unit> onReleasePossession;
    ReplaySubject<PlayerRef> onSpawned;
    Subject<Unit> onKillerFound;
    Subject<Unit> onRequestImmortalTransform;
    Subject<Unit> onRequestReleaseImmortalTransform;
    Subject<Unit> onRequestMimicTransform;
    Subject<Unit> onRequestReleaseMimicTransform;
    Subject<Unit> onRequestOffensive;
    Subject<Unit> onActiveSkillInvoked;
    Subject<bool> onPsychokinesis;
    Subject<Unit> onInvokeSensing;
    Subject<Unit> onDetectedBySensing;
    Subject<Unit> onActiveSkill;
    Subject<SpawnEffectVolumeEvent> onSpawnEffectVolume;
    Subject<SpawnMobEvent> onSpawnMob;
    Subject<SpawnDynamicObstacleEvent> onSpawnDynamicObstacle;
    Subject<Unit> onDisconnected;

    // ---- the replicated block: 18 words, in this order. The pose words change every tick on the
    // origin and only their newest value is worth anything, so they ride the latest-value lane.
    Platform::Realtime::Networked<Vector3> Velocity{this, "Velocity", Vector3{}, &NetworkCharacter::OnVelocityChanged,
                                                    Platform::Realtime::NetworkLane::Latest};
    Platform::Realtime::Networked<bool> Grounded{this, "Grounded", false, &NetworkCharacter::OnGroundedChanged};
    Platform::Realtime::Networked<Vector3> Position{this, "Position", Platform::Realtime::NetworkLane::Latest};
    Platform::Realtime::Networked<Quaternion> Rotation{this, "Rotation", Quaternion::identity(),
                                                       &NetworkCharacter::OnRotationChanged,
                                                       Platform::Realtime::NetworkLane::Latest};
    Platform::Realtime::Networked<Vector3> FocusPosition{this, "FocusPosition", Vector3{},
                                                         &NetworkCharacter::OnFocusPositionChanged,
                                                         Platform::Realtime::NetworkLane::Latest};
    Platform::Realtime::Networked<bool> AimIKEnabled{this, "AimIKEnabled", false, &NetworkCharacter::OnAimIKEnabledChanged};
    Platform::Realtime::Networked<float> ImmortalPower{this, "ImmortalPower", 0.0f, &NetworkCharacter::OnImmortalPowerChanged};
    Platform::Realtime::Networked<CharacterMovement> Movement{this, "Movement", CharacterMovement::Walk,
                                                              &NetworkCharacter::OnMovementChanged};
    // Written by the host's server modules: no player steers the character.
    Platform::Realtime::Networked<bool> IsBot{this, "IsBot", false};

    // Setting: the character's own camera.
    Platform::Assets::AssetReference defaultCamera;

    // ---- accessors
    Battle::CharacterBehaviour* CharacterBehaviour() const override;
    CharacterInGameVoiceController* VoiceController() const;
    NetworkInventory* Inventory() const;
    std::int32_t CurrentHp() const { return currentHp; }
    std::int32_t CharacterBehaviourInstanceId() const { return characterBehaviourInstanceId; }
    MasterData::InGameCharacterRole InGameCharacterRole() const { return inGameCharacterRole; }
    ISituationEventSender* SituationEventSender() const;
    void SetSituationEventSender(ISituationEventSender* sender) override;
    bool IsOrigin() const { return isOrigin; }
    // This peer has input authority over the object; false without one.
    bool HasInput() const;
    // "NetworkCharacters_<role name>".
    std::string ProfilingKey() const;

    Observable<AttackEvent> OnAttack() const { return onAttack; }
    Observable<Unit> OnContextualAction() const { return onContextualAction; }
    Observable<Unit> OnActiveSkillAction() const { return onActiveSkillAction; }
    Observable<Unit> OnDyingSkillAction() const { return onDyingSkillAction; }
    Observable<std::string> OnDropItem() const { return onDropItem; }
    Observable<PlayerRef> OnLoaded() const override { return onLoaded; }
    Observable<Battle::CharacterBehaviour*> OnRequestPossession() const { return onRequestPossession; }
    Observable<Unit> OnReleasePossession() const { return onReleasePossession; }
    Observable<PlayerRef> OnSpawned() const override { return onSpawned; }
    Observable<Unit> OnKillerFound() const { return onKillerFound; }
    Observable<Unit> OnRequestImmortalTransform() const { return onRequestImmortalTransform; }
    Observable<Unit> OnRequestReleaseImmortalTransform() const { return onRequestReleaseImmortalTransform; }
    Observable<Unit> OnRequestMimicTransform() const { return onRequestMimicTransform; }
    Observable<Unit> OnRequestReleaseMimicTransform() const { return onRequestReleaseMimicTransform; }
    Observable<Unit> OnRequestOffensive() const { return onRequestOffensive; }
    Observable<Unit> OnActiveSkillInvoked() const { return onActiveSkillInvoked; }
    Observable<bool> OnPsychokinesis() const { return onPsychokinesis; }
    Observable<Unit> OnInvokeSensing() const { return onInvokeSensing; }
    Observable<Unit> OnDetectedBySensing() const { return onDetectedBySensing; }
    Observable<Unit> OnActiveSkill() const { return onActiveSkill; }
    Observable<SpawnEffectVolumeEvent> OnSpawnEffectVolume() const { return onSpawnEffectVolume; }
    Observable<SpawnMobEvent> OnSpawnMob() const { return onSpawnMob; }
    // A client's skill asks the host for an obstacle; the host checks it against the skills.
    Observable<SpawnDynamicObstacleEvent> OnSpawnDynamicObstacle() const { return onSpawnDynamicObstacle; }
    Observable<Unit> OnDisconnected() const { return onDisconnected; }
    // Fires each time isLocalControlled turns true (at once for a subscriber that comes while it is).
    Observable<Unit> OnLocalControlActive() const override;

    // Fills this tick's input for the local player; called by the session's input poll.
    void OnInput(Platform::Realtime::NetworkInput& input) override;
    // The tick's record of the character: the controls from the input view, its buttons taken for
    // this tick (none without one; the aim and movement mode then stay those of the character's
    // record) and the character's pose.
    static ControllerInputData PackInput(const Battle::CharacterBehaviour& character, InGameInputView* view);

    // Host: the position a host-ordered warp or teleport put the character at; the reports of the
    // controlling peer are measured from it on.
    void ResetPositionReach(const Vector3& position);
    // Host: whether a hit effect the controlling peer reports (its receiver, or none, and its world
    // point) lies within an attack the host saw. The host's game logic sets it; without it every
    // reported effect is shown.
    std::function<bool(IDamageReceiver*, const Vector3&)> hitEffectWitness;

    void SetBot(bool value) override { IsBot = value; }
    Platform::Assets::AssetReference DefaultCamera() const override { return defaultCamera; }
    bool IsSurvivor() const override;
    bool IsInitialized() const override;
    void SetVisibilitySubject(Battle::CharacterBehaviour* subject) override;
    void SetListenerCharacter(Battle::CharacterBehaviour* listener) override;

    void FixedUpdateNetwork() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // ---- remote calls
    // (Numbered in declaration order from 1: keep this section before the next one.)
    // Numbered from 1 in declaration order: keep the order. Client-to-host calls marked "any" are
    // taken on the host only when they run in place there or come from the peer that controls the
    // character; 6 and 8 come from every peer, each naming its own player.
    using Sources = Platform::Realtime::RpcSources;
    using Targets = Platform::Realtime::RpcTargets;
    using RpcInfo = Platform::Realtime::RpcInfo;
    template <class... A>
    using Rpc = Platform::Realtime::Rpc<A...>;
    using Name64 = Platform::Realtime::NetworkString<64>;
    using Name256 = Platform::Realtime::NetworkString<256>;
    using ObjectRef = Platform::Realtime::NetworkObject*;
    // A NetworkInventory travels as a plain behaviour reference.
    using InventoryRef = Platform::Realtime::NetworkBehaviour*;
    using NetworkSkills = std::vector<Network::NetworkSkill>;

    Rpc<float, float> RPC_S2C_SetCameraRotation{this, "RPC_S2C_SetCameraRotation", Sources::StateAuthority, Targets::All,
                                                &NetworkCharacter::S2C_SetCameraRotation};
    Rpc<ObjectRef, HitEffectType, OnHitEffectType, Platform::Math::Vector3, Platform::Math::Vector3> RPC_C2S_NotifyHit{
        this, "RPC_C2S_NotifyHit", Sources::All, Targets::StateAuthority, &NetworkCharacter::C2S_NotifyHit};
    Rpc<ObjectRef, HitEffectType, OnHitEffectType, Platform::Math::Vector3, Platform::Math::Vector3> RPC_S2C_Hit{
        this, "RPC_S2C_Hit", Sources::StateAuthority, Targets::All, &NetworkCharacter::S2C_Hit};
    Rpc<> RPC_S2C_PlayRecoveryEffect{this, "RPC_S2C_PlayRecoveryEffect", Sources::StateAuthority, Targets::All,
                                     &NetworkCharacter::S2C_PlayRecoveryEffect};
    Rpc<std::int32_t> RPC_S2C_HpChanged{this, "RPC_S2C_HpChanged", Sources::StateAuthority, Targets::All,
                                        &NetworkCharacter::S2C_HpChanged};
    Rpc<Platform::Realtime::PlayerRef> RPC_C2S_NotifySpawned{this, "RPC_C2S_NotifySpawned", Sources::All,
                                                             Targets::StateAuthority, &NetworkCharacter::C2S_NotifySpawned};
    Rpc<Platform::Math::Quaternion> RPC_S2C_InitializeRotation{this, "RPC_S2C_InitializeRotation", Sources::StateAuthority,
                                                               Targets::All, &NetworkCharacter::S2C_InitializeRotation};
    Rpc<Platform::Realtime::PlayerRef> RPC_C2S_NotifyLoaded{this, "RPC_C2S_NotifyLoaded", Sources::All,
                                                            Targets::StateAuthority, &NetworkCharacter::C2S_NotifyLoaded};
    Rpc<Name64> RPC_C2S_NotifyAnimationStateChanged{this, "RPC_C2S_NotifyAnimationStateChanged", Sources::All,
                                                    Targets::StateAuthority,
                                                    &NetworkCharacter::C2S_NotifyAnimationStateChanged};
    Rpc<Name64> RPC_S2C_SynchronizeAnimationState{this, "RPC_S2C_SynchronizeAnimationState", Sources::StateAuthority,
                                                  Targets::All, &NetworkCharacter::S2C_SynchronizeAnimationState};
    Rpc<CharacterStateType> RPC_S2C_SynchronizeCharacterState{this, "RPC_S2C_SynchronizeCharacterState",
                                                              Sources::StateAuthority, Targets::All,
                                                              &NetworkCharacter::S2C_SynchronizeCharacterState};
    Rpc<Guid, Guid, NetworkSkills, NetworkSkills, std::vector<Guid>> RPC_S2C_LoadCharacter{
        this, "RPC_S2C_LoadCharacter", Sources::StateAuthority, Targets::All, &NetworkCharacter::S2C_LoadCharacter};
    Rpc<Name64> RPC_S2C_SetPlayerName{this, "RPC_S2C_SetPlayerName", Sources::StateAuthority, Targets::All,
                                      &NetworkCharacter::S2C_SetPlayerName};
    Rpc<Guid> RPC_S2C_LoadMob{this, "RPC_S2C_LoadMob", Sources::StateAuthority, Targets::All, &NetworkCharacter::S2C_LoadMob};
    Rpc<Guid, Guid> RPC_S2C_LoadImmortalKiller{this, "RPC_S2C_LoadImmortalKiller", Sources::StateAuthority, Targets::All,
                                               &NetworkCharacter::S2C_LoadImmortalKiller};
    Rpc<Guid, Guid> RPC_S2C_LoadMimic{this, "RPC_S2C_LoadMimic", Sources::StateAuthority, Targets::All,
                                      &NetworkCharacter::S2C_LoadMimic};
    Rpc<InventoryRef> RPC_S2C_SetInventory{this, "RPC_S2C_SetInventory", Sources::StateAuthority, Targets::All,
                                           &NetworkCharacter::S2C_SetInventory};
    Rpc<Guid> RPC_S2C_StartSkillFlow{this, "RPC_S2C_StartSkillFlow", Sources::StateAuthority, Targets::All,
                                     &NetworkCharacter::S2C_StartSkillFlow};
    Rpc<Guid> RPC_S2C_InvokeSkill{this, "RPC_S2C_InvokeSkill", Sources::StateAuthority, Targets::All,
                                  &NetworkCharacter::S2C_InvokeSkill};
    Rpc<> RPC_C2S_ContextualAction{this, "RPC_C2S_ContextualAction", Sources::All, Targets::StateAuthority,
                                   &NetworkCharacter::C2S_ContextualAction};
    Rpc<> RPC_C2S_ActiveSkillAction{this, "RPC_C2S_ActiveSkillAction", Sources::All, Targets::StateAuthority,
                                    &NetworkCharacter::C2S_ActiveSkillAction};
    Rpc<> RPC_C2S_DyingSkillAction{this, "RPC_C2S_DyingSkillAction", Sources::All, Targets::StateAuthority,
                                   &NetworkCharacter::C2S_DyingSkillAction};
    Rpc<ObjectRef, std::int32_t> RPC_C2S_Attack{this, "RPC_C2S_Attack", Sources::All, Targets::StateAuthority,
                                                &NetworkCharacter::C2S_Attack};
    Rpc<NetworkCharacter*> RPC_S2C_Attacked{this, "RPC_S2C_Attacked", Sources::StateAuthority, Targets::All,
                                            &NetworkCharacter::S2C_Attacked};
    Rpc<std::string, Platform::Math::Vector3, Platform::Math::Vector3, std::int32_t> RPC_C2S_NotifyWeaponTriggered{
        this, "RPC_C2S_NotifyWeaponTriggered", Sources::All, Targets::StateAuthority,
        &NetworkCharacter::C2S_NotifyWeaponTriggered};
    Rpc<std::string, Platform::Math::Vector3, Platform::Math::Vector3, std::int32_t> RPC_S2C_WeaponTriggered{
        this, "RPC_S2C_WeaponTriggered", Sources::StateAuthority, Targets::All, &NetworkCharacter::S2C_WeaponTriggered};
    Rpc<NetworkCharacter*> RPC_C2S_NotifyStartHealing{this, "RPC_C2S_NotifyStartHealing", Sources::All,
                                                      Targets::StateAuthority, &NetworkCharacter::C2S_NotifyStartHealing};
    Rpc<NetworkCharacter*> RPC_S2C_StartHealing{this, "RPC_S2C_StartHealing", Sources::StateAuthority, Targets::All,
                                                &NetworkCharacter::S2C_StartHealing};
    Rpc<Guid> RPC_C2S_DropItem{this, "RPC_C2S_DropItem", Sources::All, Targets::StateAuthority,
                               &NetworkCharacter::C2S_DropItem};
    Rpc<> RPC_C2S_CancelUnlocking{this, "RPC_C2S_CancelUnlocking", Sources::All, Targets::StateAuthority,
                                  &NetworkCharacter::C2S_CancelUnlocking};
    Rpc<Guid> RPC_C2S_NotifyItemChanged{this, "RPC_C2S_NotifyItemChanged", Sources::All, Targets::StateAuthority,
                                        &NetworkCharacter::C2S_NotifyItemChanged};
    Rpc<Guid> RPC_S2C_ChangeItem{this, "RPC_S2C_ChangeItem", Sources::StateAuthority, Targets::All,
                                 &NetworkCharacter::S2C_ChangeItem};
    Rpc<bool> RPC_S2C_SetPossessed{this, "RPC_S2C_SetPossessed", Sources::StateAuthority, Targets::All,
                                   &NetworkCharacter::S2C_SetPossessed};
    Rpc<NetworkCharacter*> RPC_S2C_SetPossessionTarget{this, "RPC_S2C_SetPossessionTarget", Sources::StateAuthority,
                                                       Targets::All, &NetworkCharacter::S2C_SetPossessionTarget};
    Rpc<> RPC_S2C_ReleasePossessionTarget{this, "RPC_S2C_ReleasePossessionTarget", Sources::StateAuthority, Targets::All,
                                          &NetworkCharacter::S2C_ReleasePossessionTarget};
    Rpc<NetworkCharacter*> RPC_C2S_NotifyWatchTargetChanged{this, "RPC_C2S_NotifyWatchTargetChanged", Sources::All,
                                                            Targets::StateAuthority,
                                                            &NetworkCharacter::C2S_NotifyWatchTargetChanged};
    Rpc<NetworkCharacter*> RPC_S2C_ChangeWatchTarget{this, "RPC_S2C_ChangeWatchTarget", Sources::StateAuthority,
                                                     Targets::All, &NetworkCharacter::S2C_ChangeWatchTarget};
    Rpc<> RPC_C2S_NotifyKillerFound{this, "RPC_C2S_NotifyKillerFound", Sources::All, Targets::StateAuthority,
                                    &NetworkCharacter::C2S_NotifyKillerFound};
    Rpc<> RPC_C2S_RequestReleasePossession{this, "RPC_C2S_RequestReleasePossession", Sources::All,
                                           Targets::StateAuthority, &NetworkCharacter::C2S_RequestReleasePossession};
    Rpc<> RPC_C2S_RequestImmortalTransform{this, "RPC_C2S_RequestImmortalTransform", Sources::All,
                                           Targets::StateAuthority, &NetworkCharacter::C2S_RequestImmortalTransform};
    Rpc<> RPC_C2S_RequestReleaseImmortalTransform{this, "RPC_C2S_RequestReleaseImmortalTransform", Sources::All,
                                                  Targets::StateAuthority,
                                                  &NetworkCharacter::C2S_RequestReleaseImmortalTransform};
    Rpc<Guid, Guid> RPC_C2S_CopyMimicTarget{this, "RPC_C2S_CopyMimicTarget", Sources::InputAuthority,
                                            Targets::StateAuthority, &NetworkCharacter::C2S_CopyMimicTarget};
    Rpc<Guid, Guid> RPC_S2C_SetMimicTarget{this, "RPC_S2C_SetMimicTarget", Sources::StateAuthority, Targets::All,
                                           &NetworkCharacter::S2C_SetMimicTarget};
    Rpc<> RPC_C2S_RequestMimicTransform{this, "RPC_C2S_RequestMimicTransform", Sources::All, Targets::StateAuthority,
                                        &NetworkCharacter::C2S_RequestMimicTransform};
    Rpc<> RPC_C2S_RequestOffensive{this, "RPC_C2S_RequestOffensive", Sources::All, Targets::StateAuthority,
                                   &NetworkCharacter::C2S_RequestOffensive};
    Rpc<> RPC_C2S_RequestReleaseMimicTransform{this, "RPC_C2S_RequestReleaseMimicTransform", Sources::All,
                                               Targets::StateAuthority,
                                               &NetworkCharacter::C2S_RequestReleaseMimicTransform};
    Rpc<> RPC_C2S_RequestSensing{this, "RPC_C2S_RequestSensing", Sources::All, Targets::StateAuthority,
                                 &NetworkCharacter::C2S_RequestSensing};
    Rpc<> RPC_S2C_InvokeSensing{this, "RPC_S2C_InvokeSensing", Sources::StateAuthority, Targets::All,
                                &NetworkCharacter::S2C_InvokeSensing};
    Rpc<NetworkCharacter*, float> RPC_C2S_RequestRevealTarget{this, "RPC_C2S_RequestRevealTarget", Sources::All,
                                                              Targets::StateAuthority,
                                                              &NetworkCharacter::C2S_RequestRevealTarget};
    Rpc<NetworkCharacter*, NetworkCharacter*, float> RPC_S2C_RevealTarget{
        this, "RPC_S2C_RevealTarget", Sources::StateAuthority, Targets::All, &NetworkCharacter::S2C_RevealTarget};
    Rpc<Network::NetworkPlayer*> RPC_S2C_DetectedBySensing{this, "RPC_S2C_DetectedBySensing", Sources::StateAuthority,
                                                           Targets::All, &NetworkCharacter::S2C_DetectedBySensing};
    Rpc<Sound::VoiceId> RPC_C2S_PlayVoice{this, "RPC_C2S_PlayVoice", Sources::All, Targets::StateAuthority,
                                          &NetworkCharacter::C2S_PlayVoice};
    Rpc<Sound::VoiceId> RPC_S2C_PlayVoice{this, "RPC_S2C_PlayVoice", Sources::StateAuthority, Targets::All,
                                          &NetworkCharacter::S2C_PlayVoice};
    Rpc<bool> RPC_S2C_SetTreasure{this, "RPC_S2C_SetTreasure", Sources::StateAuthority, Targets::All,
                                  &NetworkCharacter::S2C_SetTreasure};
    Rpc<std::string, Platform::Math::Vector3, Platform::Math::Quaternion> RPC_C2S_SpawnEffectVolume{
        this, "RPC_C2S_SpawnEffectVolume", Sources::All, Targets::StateAuthority, &NetworkCharacter::C2S_SpawnEffectVolume};
    Rpc<std::string, Platform::Math::Vector3, float> RPC_C2S_SpawnMob{this, "RPC_C2S_SpawnMob", Sources::All,
                                                                      Targets::StateAuthority,
                                                                      &NetworkCharacter::C2S_SpawnMob};
    Rpc<> RPC_C2S_UseMedicalKit{this, "RPC_C2S_UseMedicalKit", Sources::All, Targets::StateAuthority,
                                &NetworkCharacter::C2S_UseMedicalKit};
    Rpc<> RPC_S2C_UseMedicalKit{this, "RPC_S2C_UseMedicalKit", Sources::StateAuthority, Targets::All,
                                &NetworkCharacter::S2C_UseMedicalKit};
    Rpc<float> RPC_S2C_SetHealingTargetProgress{this, "RPC_S2C_SetHealingTargetProgress", Sources::StateAuthority,
                                                Targets::All, &NetworkCharacter::S2C_SetHealingTargetProgress};
    Rpc<NetworkCharacter*> RPC_S2C_SetLastActedCharacter{this, "RPC_S2C_SetLastActedCharacter", Sources::StateAuthority,
                                                         Targets::All, &NetworkCharacter::S2C_SetLastActedCharacter};
    Rpc<> RPC_C2S_Call{this, "RPC_C2S_Call", Sources::InputAuthority, Targets::StateAuthority, &NetworkCharacter::C2S_Call};
    Rpc<> RPC_S2C_Call{this, "RPC_S2C_Call", Sources::StateAuthority, Targets::All, &NetworkCharacter::S2C_Call};
    Rpc<NetworkCharacter*, EmergencyCheckResult> RPC_C2S_RequestEmergency{
        this, "RPC_C2S_RequestEmergency", Sources::InputAuthority, Targets::StateAuthority,
        &NetworkCharacter::C2S_RequestEmergency};
    Rpc<NetworkCharacter*, bool, std::int32_t, Platform::Math::Vector3> RPC_S2C_ResultEmergency{
        this, "RPC_S2C_ResultEmergency", Sources::StateAuthority, Targets::All, &NetworkCharacter::S2C_ResultEmergency};
    Rpc<NetworkCharacter*> RPC_C2S_RequestApproachingCandidate{this, "RPC_C2S_RequestApproachingCandidate", Sources::All,
                                                               Targets::StateAuthority,
                                                               &NetworkCharacter::C2S_RequestApproachingCandidate};
    Rpc<NetworkCharacter*> RPC_S2C_RequestApproachingCandidate{this, "RPC_S2C_RequestApproachingCandidate",
                                                               Sources::StateAuthority, Targets::All,
                                                               &NetworkCharacter::S2C_RequestApproachingCandidate};
    Rpc<> RPC_C2S_GiveUpApproachingCandidate{this, "RPC_C2S_GiveUpApproachingCandidate", Sources::All,
                                             Targets::StateAuthority, &NetworkCharacter::C2S_GiveUpApproachingCandidate};
    Rpc<> RPC_S2C_GiveUpApproachingCandidate{this, "RPC_S2C_GiveUpApproachingCandidate", Sources::StateAuthority,
                                             Targets::All, &NetworkCharacter::S2C_GiveUpApproachingCandidate};
    Rpc<Name256> RPC_S2C_LoadBrain{this, "RPC_S2C_LoadBrain", Sources::StateAuthority, Targets::All,
                                   &NetworkCharacter::S2C_LoadBrain};

    // Host-side senders.
    void LoadCharacter(const ::Orvik::CharacterWithSkin& characterWithSkin, const NetworkSkills& learnedSkills,
                       const NetworkSkills& equippedSkills, const std::vector<std::string>& supportItemIds) override;
    void LoadMob(const std::string& mobMasterDataId) override;
    void LoadImmoralKiller(const ::Orvik::CharacterWithSkin& characterWithSkin) override;
    void LoadMimic(const ::Orvik::CharacterWithSkin& characterWithSkin) override;
    // Cut to 64 characters.
    void SetPlayerName(const std::string& name) override;
    void SetInventory(NetworkInventory* inventory);
    void SynchronizeParameter() override;
    // The host's spawner knows the inventory by its network base.
    void SetInventory(Network::AbstractNetworkInventory* inventory) override;
    // The behaviour enters Default.
    void SetDefaultState() override;
    void LoadBrain(const std::string& runtimeKey);
    // Starts the skill flow everywhere.
    void InvokeSkill(const std::string& skillId);
    void SetCameraRotation(float pitch, float yaw);
    void SetPossessed(bool value);
    void SetPossessionTarget(NetworkCharacter* to);
    void ReleasePossessionTarget();
    void ClearMimicTarget();
    void Attacked(NetworkCharacter* from);
    void Harmed(NetworkCharacter* from);
    void NotifyStartHealing(NetworkCharacter* target);
    void DetectedBySensing(Network::NetworkPlayer* invoker);
    void PlayVoice(Sound::VoiceId voiceId);
    void DropItem(const std::string& itemId);
    void WeaponTriggered(const WeaponTriggerParameter& parameter);
    void Hit(const HitParameter& hitParameter);
    void Attack(const AttackParameter& attackParameter);

private:
    // Whether the host takes a client-to-host call: run in place, or sent by the peer that controls
    // the character. Others are dropped with a warning.
    bool AcceptsFromController(const Platform::Realtime::RpcBase& rpc, const RpcInfo& info);
    // Calls 6 and 8: every peer reports for its own player only.
    bool AcceptsOwnReport(const Platform::Realtime::RpcBase& rpc, const RpcInfo& info, Platform::Realtime::PlayerRef player);
    // A request that would change the character's state: not taken while it is stunned, dying, dead
    // or escaped, which only the host's rules end.
    bool AcceptsWhileFree(const Platform::Realtime::RpcBase& rpc, const RpcInfo& info);
    void DropCall(const Platform::Realtime::RpcBase& rpc, const RpcInfo& info, const std::string& why);
    double GameTime() const;

    void S2C_SetCameraRotation(float pitch, float yaw);
    void C2S_NotifyHit(const RpcInfo& info, ObjectRef hitObject, HitEffectType effectType, OnHitEffectType onHitEffectType,
                       Platform::Math::Vector3 position, Platform::Math::Vector3 normal);
    void S2C_Hit(ObjectRef hitObject, HitEffectType effectType, OnHitEffectType onHitEffectType,
                 Platform::Math::Vector3 position, Platform::Math::Vector3 normal);
    void S2C_PlayRecoveryEffect();
    void S2C_HpChanged(std::int32_t value);
    void C2S_NotifySpawned(const RpcInfo& info, Platform::Realtime::PlayerRef player);
    void S2C_InitializeRotation(Platform::Math::Quaternion rotation);
    void C2S_NotifyLoaded(const RpcInfo& info, Platform::Realtime::PlayerRef player);
    void C2S_NotifyAnimationStateChanged(const RpcInfo& info, Name64 state);
    void S2C_SynchronizeAnimationState(Name64 state);
    void S2C_SynchronizeCharacterState(CharacterStateType state);
    void S2C_LoadCharacter(Guid characterId, Guid skinId, NetworkSkills learnedSkills, NetworkSkills equippedSkills,
                           std::vector<Guid> supportItemIds);
    void S2C_SetPlayerName(Name64 name);
    void S2C_LoadMob(Guid mobId);
    void S2C_LoadImmortalKiller(Guid characterId, Guid skinId);
    void S2C_LoadMimic(Guid characterId, Guid skinId);
    void S2C_SetInventory(InventoryRef reference);
    void S2C_StartSkillFlow(Guid skillId);
    void S2C_InvokeSkill(Guid skillId);
    void C2S_ContextualAction(const RpcInfo& info);
    void C2S_ActiveSkillAction(const RpcInfo& info);
    void C2S_DyingSkillAction(const RpcInfo& info);
    void C2S_Attack(const RpcInfo& info, ObjectRef target, std::int32_t damage);
    void S2C_Attacked(NetworkCharacter* attacker);
    void C2S_NotifyWeaponTriggered(const RpcInfo& info, std::string weaponId, Platform::Math::Vector3 position,
                                   Platform::Math::Vector3 forward, std::int32_t chainIndex);
    void S2C_WeaponTriggered(std::string weaponId, Platform::Math::Vector3 position, Platform::Math::Vector3 forward,
                             std::int32_t chainIndex);
    void C2S_NotifyStartHealing(const RpcInfo& info, NetworkCharacter* target);
    void S2C_StartHealing(NetworkCharacter* target);
    void C2S_DropItem(const RpcInfo& info, Guid itemId);
    void C2S_CancelUnlocking(const RpcInfo& info);
    void C2S_NotifyItemChanged(const RpcInfo& info, Guid itemId);
    void S2C_ChangeItem(Guid itemId);
    void S2C_SetPossessed(bool value);
    void S2C_SetPossessionTarget(NetworkCharacter* target);
    void S2C_ReleasePossessionTarget();
    void C2S_NotifyWatchTargetChanged(const RpcInfo& info, NetworkCharacter* watchTarget);
    void S2C_ChangeWatchTarget(NetworkCharacter* watchTarget);
    void C2S_NotifyKillerFound(const RpcInfo& info);
    void C2S_RequestReleasePossession(const RpcInfo& info);
    void C2S_RequestImmortalTransform(const RpcInfo& info);
    void C2S_RequestReleaseImmortalTransform(const RpcInfo& info);
    void C2S_CopyMimicTarget(Guid characterId, Guid skinId);
    void S2C_SetMimicTarget(Guid characterId, Guid skinId);
    void C2S_RequestMimicTransform(const RpcInfo& info);
    void C2S_RequestOffensive(const RpcInfo& info);
    void C2S_RequestReleaseMimicTransform(const RpcInfo& info);
    void C2S_RequestSensing(const RpcInfo& info);
    void S2C_InvokeSensing();
    void C2S_RequestRevealTarget(const RpcInfo& info, NetworkCharacter* target, float duration);
    void S2C_RevealTarget(NetworkCharacter* revealer, NetworkCharacter* target, float duration);
    void S2C_DetectedBySensing(Network::NetworkPlayer* invoker);
    void C2S_PlayVoice(const RpcInfo& info, Sound::VoiceId voiceId);
    void S2C_PlayVoice(Sound::VoiceId voiceId);
    void S2C_SetTreasure(bool value);
    void C2S_SpawnEffectVolume(const RpcInfo& info, std::string id, Platform::Math::Vector3 position,
                               Platform::Math::Quaternion rotation);
    void C2S_SpawnMob(const RpcInfo& info, std::string id, Platform::Math::Vector3 position, float stunTime);
    void C2S_SpawnDynamicObstacle(const RpcInfo& info, std::string templateAddress, Platform::Math::Vector3 position,
                                  Platform::Math::Quaternion rotation);
    void C2S_UseMedicalKit(const RpcInfo& info);
    void S2C_UseMedicalKit();
    void S2C_SetHealingTargetProgress(float progress);
    void S2C_SetLastActedCharacter(NetworkCharacter* character);
    void C2S_Call();
    void S2C_Call();
    void C2S_RequestEmergency(NetworkCharacter* requester, EmergencyCheckResult result);
    void S2C_ResultEmergency(NetworkCharacter* target, bool warp, std::int32_t forbiddenSeconds,
                             Platform::Math::Vector3 spawnPoint);
    void C2S_RequestApproachingCandidate(const RpcInfo& info, NetworkCharacter* candidate);
    void S2C_RequestApproachingCandidate(NetworkCharacter* candidate);
    void C2S_GiveUpApproachingCandidate(const RpcInfo& info);
    void S2C_GiveUpApproachingCandidate();
    void S2C_LoadBrain(Name256 runtimeKey);

    // The host's memory of the last sensing it took and of the last emergency answer.
    std::optional<double> lastSensingTime_;
    std::optional<double> lastEmergencyAnswerTime_;
    std::int32_t lastEmergencyForbiddenSeconds_ = 0;

public:

    // ---- wiring and loading
public:
    // When the object is on the network here: the logger's colour, the auto-load, the spawn notice.
    void Spawned() override;
    // Wires the character's events to its calls, registers it with the sessions and runs the calls
    // held for it; each load flow runs it on every peer once the character is initialised.
    void StartCharacter();
    bool HasStartedCharacter() const { return characterStarted_; }
    // Load flows, each started by its call and not awaited by it. One that fails reports the failure
    // to the host instead of the loaded notice.
    Platform::Async::Task<> LoadCharacterInternal(Orvik::CharacterWithSkin characterWithSkin,
                                                  std::vector<Network::NetworkSkill> learnedSkills,
                                                  std::vector<Network::NetworkSkill> equippedSkills,
                                                  std::vector<std::string> supportItemIds);
    Platform::Async::Task<> LoadMobInternal(std::string id);
    Platform::Async::Task<> LoadImmortalKillerInternal(Orvik::CharacterWithSkin characterWithSkin);
    Platform::Async::Task<> LoadMimicInternal(Orvik::CharacterWithSkin characterWithSkin);
    // Host: the players whose peer failed to load the character; replayed to late subscribers.
    Platform::Reactive::Observable<Platform::Realtime::PlayerRef> OnLoadFailed() const override { return onLoadFailed; }

    // Host-to-all calls that reach a peer before the character has started there wait for it and
    // run in arrival order right after StartCharacter; the calls that make the character run at once.
    bool HoldRemoteCall(const Platform::Realtime::RpcBase& call, std::function<void()>& run) override;
    static constexpr std::size_t MaxHeldCalls = 256;

    // A contextual target as it travels: the network object on its root and its place among the
    // targets under that root; none when it has no network object.
    static std::pair<Platform::Realtime::NetworkObject*, std::int32_t> ContextualTargetAddress(IContextualActionTarget* target);
    static IContextualActionTarget* ContextualTargetAt(Platform::Realtime::NetworkObject* root, std::int32_t index);

    // The origin asks the host for a possession; the host's game logic decides it.
    Platform::Realtime::Rpc<NetworkCharacter*> RPC_C2S_RequestPossession{
        this, "RPC_C2S_RequestPossession", Platform::Realtime::RpcSources::All,
        Platform::Realtime::RpcTargets::StateAuthority, &NetworkCharacter::OnRequestPossessionCall};
    // The host's contextual target, sent right before a state change built around it.
    Platform::Realtime::Rpc<Platform::Realtime::NetworkObject*, std::int32_t> RPC_S2C_SetContextualTarget{
        this, "RPC_S2C_SetContextualTarget", Platform::Realtime::RpcSources::StateAuthority,
        Platform::Realtime::RpcTargets::All, &NetworkCharacter::OnSetContextualTargetCall};
    // A peer whose load flow failed, naming its own player.
    Platform::Realtime::Rpc<Platform::Realtime::PlayerRef> RPC_C2S_NotifyLoadFailed{
        this, "RPC_C2S_NotifyLoadFailed", Platform::Realtime::RpcSources::All,
        Platform::Realtime::RpcTargets::StateAuthority, &NetworkCharacter::OnNotifyLoadFailedCall};
    // A client's skill obstacle, named by its template's address; the host checks it against the
    // character's skills.
    Platform::Realtime::Rpc<std::string, Platform::Math::Vector3, Platform::Math::Quaternion> RPC_C2S_SpawnDynamicObstacle{
        this, "RPC_C2S_SpawnDynamicObstacle", Platform::Realtime::RpcSources::InputAuthority,
        Platform::Realtime::RpcTargets::StateAuthority, &NetworkCharacter::C2S_SpawnDynamicObstacle};

private:
    void Wire();
    void ReplayHeldCalls();
    Battle::CharacterBehaviour& BehaviourToLoad() const;
    void FinishLoad(const std::string& flow, std::exception_ptr failure);
    void OnRequestPossessionCall(const Platform::Realtime::RpcInfo& info, NetworkCharacter* target);
    void OnSetContextualTargetCall(Platform::Realtime::NetworkObject* root, std::int32_t index);
    void OnNotifyLoadFailedCall(const Platform::Realtime::RpcInfo& info, Platform::Realtime::PlayerRef player);

    Platform::Reactive::ReplaySubject<Platform::Realtime::PlayerRef> onLoadFailed;
    std::deque<std::function<void()>> heldCalls_;
    bool heldOverflowLogged_ = false;
    bool characterStarted_ = false;

    // ---- skill flows, contextual action, hit effects and healing (NetworkCharacterSkillFlows.cpp)
public:
    // Host only (they end at once elsewhere): an active skill held back until the character has
    // walked to its lock-device terminal, or played its skill timeline (invoked before with
    // doBefore, else after). Both wait for Default and end with the character, invoking nothing,
    // when it is despawned, dead or destroyed first.
    Platform::Async::Task<> StartApproachTerminalSkillFlowOnHost(std::shared_ptr<InGameSkill> skill);
    Platform::Async::Task<> StartTimelineActiveSkillFlowOnHost(std::shared_ptr<InGameSkill> skill, bool doBefore);
    // Host: what the contextual button does for the sensor's current target; only from Default.
    // A target of no known kind (or none) is logged as a range error and changes nothing.
    void ContextualAction();
    // Every peer: the effect of a hit. With a hit object present here, position is an offset in
    // that object's frame.
    Platform::Async::Task<> PlayHitEffect(Platform::Realtime::NetworkObject* hitObject, HitEffectType effectType,
                                          OnHitEffectType onHitEffectType, Vector3 position, Vector3 normal);
    // Every peer: the recovery effect, on the character at its template's offset.
    Platform::Async::Task<> PlayRecoveryEffect();
    // Host: a finished heal. The healer leaves Healing or SelfHealing; the healing line is logged.
    void Heal(NetworkCharacter* target, std::int32_t amount);
    void RecoverDamage(NetworkCharacter* target, std::int32_t amount);

private:
    // Resumes once the behaviour is in Default; false when the character ended first.
    Platform::Async::Task<bool> WaitForDefault();

protected:
    void OnDestroy() override;

private:
    // Tick steps.
    void UpdateFrameSkip();
    void UpdateOrigin();
    void ApplyInput();
    void UpdateProperties(const ControllerInputData& input);
    void UpdateProperties();
    void SynchronizeTransform();
    // The host moves the character toward the controlling peer's reported position by what its
    // reach allows, through its own controller so that it stops at the stage's geometry, and
    // answers where it stands. None when the report is refused (outside the play field or the
    // world): the host keeps its own pose.
    std::optional<Vector3> FollowReportedPosition(const Vector3& position);
    // Once a second at most: a modified client reports every tick.
    void WarnOfReport(const std::string& what);
    // The character's replicated state and what it started with, into the sessions.
    void JoinSessions();

    // Change reactions.
    bool SkipsChangeReaction() const;
    void OnVelocityChanged();
    void OnGroundedChanged();
    void OnRotationChanged();
    void OnFocusPositionChanged();
    void OnAimIKEnabledChanged();
    void OnImmortalPowerChanged();
    void OnMovementChanged();

    Platform::Core::Ref<NetworkInventory> inventory;
    std::int32_t currentHp = 0;
    std::int32_t characterBehaviourInstanceId = 0;
    MasterData::InGameCharacterRole inGameCharacterRole = MasterData::InGameCharacterRole::Survivor;
    bool isOrigin = false;
    std::int32_t frameSkipCounter = 0;
    std::unique_ptr<AssetLoader> assetLoader;

    ReportedPositionReach positionReach;
    std::int32_t lastReachWarningTick = -1;
    bool joinedSessions = false;
};

}  // namespace Orvik::Battle
