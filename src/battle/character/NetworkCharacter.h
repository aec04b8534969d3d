#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "platform/assets/AssetReference.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/realtime/NetworkInput.h"
#include "platform/realtime/Networked.h"
#include "platform/realtime/PlayerRef.h"
#include "platform/realtime/Rpc.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterMovement.h"
#include "src/battle/character/CharacterStateType.h"
#include "src/battle/character/InGameCharacterRole.h"
#include "src/battle/character/ReportedPositionReach.h"
#include "src/battle/hud/ControllerInputData.h"
#include "src/network/AbstractNetworkCharacter.h"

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
    Observable<Unit> OnDisconnected() const { return onDisconnected; }
    // Fires each time isLocalControlled turns true (at once for a subscriber that comes while it is).
    Observable<Unit> OnLocalControlActive() const override;

    // Fills this tick's input for the local player; called by the session's input poll.
    void OnInput(Platform::Realtime::NetworkInput& input) override;
    // The tick's record of the character: the controls from the input view (none without one; the
    // aim and movement mode then stay those of the character's record) and the character's pose.
    static ControllerInputData PackInput(const Battle::CharacterBehaviour& character, const InGameInputView* view);

    // Host: the position a host-ordered warp or teleport put the character at; the reports of the
    // controlling peer are measured from it on.
    void ResetPositionReach(const Vector3& position);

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

    // ---- wiring and loading

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Tick steps.
    void UpdateFrameSkip();
    void UpdateOrigin();
    void ApplyInput();
    void UpdateProperties(const ControllerInputData& input);
    void UpdateProperties();
    void SynchronizeTransform();
    // The host takes the controlling peer's reported position only within the character's reach.
    bool AcceptReportedPosition(const Vector3& position);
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
