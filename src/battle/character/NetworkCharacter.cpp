/*
 * Keeps one character in step between the peers. Each network tick settles whether this peer is
 * the origin of the pose, takes the input, writes the replicated properties and, where the peer is
 * not the origin, moves the character to the replicated position. PackInput gathers the controls
 * and pose that the steering peer sends, and the host measures a remote peer's reported position
 * before it follows. The change reactions hand replicated values to the character on peers that
 * did not write them. A frame skip counter, set at the start of the tick, thins out the property
 * writes.
 */
#include "src/battle/character/NetworkCharacter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/addressable/AssetLoader.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/AbstractFloaterCharacterBody.h"
#include "src/battle/body/AbstractRunnerCharacterBody.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/character/CharacterEye.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/hud/input/AimingPad.h"
#include "src/battle/hud/ButtonActionBits.h"
#include "src/battle/hud/input/InGameInputView.h"
#if __has_include("src/battle/skill/NetworkInventory.h")
#include "src/battle/skill/NetworkInventory.h"
#endif
#include "src/data/Enum.h"
#include "src/debugging/OrvikProfilerCounter.h"
#include "src/network/BattleSession.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

namespace {

// Shortest text that reads back as the same float.
std::string FloatText(float value) {
    // Large enough for the shortest form of any float, so the result's error code needs no check.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool Finite(const Platform::Math::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const Platform::Math::Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// The fastest the body can rise on its own: a flyer's climb or a runner's jump.
float RiseSpeed(const AbstractCharacterBody& body) {
    // upSpeed is scaled by KmhToUnits, while a runner's jumpVelocity is used as it stands. A body
    // of neither kind has a rise speed of zero.
    if (auto* floater = dynamic_cast<const AbstractFloaterCharacterBody*>(&body))
        return floater->upSpeed * AbstractFloaterCharacterBody::KmhToUnits;
    if (auto* runner = dynamic_cast<const AbstractRunnerCharacterBody*>(&body)) return runner->jumpAbility.jumpVelocity;
    return 0.0f;
}

// What a character's capsule meets on the stage, less the characters and their hit volumes.
constexpr int StageLayers = ~((1 << Platform::Core::LayerMask::Character) | (1 << Platform::Core::LayerMask::FlyingCharacter) |
                              (1 << Platform::Core::LayerMask::CharacterHit));

// The fastest a character may fall: faster than this it is taken for falling out of the stage.
float FallSpeed() {
    // The setting is a negative speed: -50 gives a limit of 50. Zero or a positive setting gives
    // no usable limit, so 100 stands in.
    const float limit = -static_cast<float>(GameSetting::EmergencyFallSpeed());
    return limit > 0.0f ? limit : 100.0f;
}

// Inside one of the stage's volumes that mark the outside of the play field. A point that is not
// a number is left to the reach, which refuses it.
bool OutsidePlayField(const Platform::Math::Vector3& point) {
    if (!Finite(point)) return false;
    std::array<Platform::Physics::Collider*, 16> found{};
    // All layers and triggers are included, so a marking volume is found by its tag alone,
    // whatever its layer and whether or not it is a trigger.
    const int count = Platform::Physics::Physics::OverlapSphereNonAlloc(point, 0.01f, found, Platform::Physics::Physics::AllLayers,
                                                                        Platform::Physics::QueryTriggerInteraction::Collide);
    for (int i = 0; i < count; ++i)
        if (found[i] && found[i]->gameObject()->CompareTag("OutOfPlayField")) return true;
    return false;
}

}  // namespace

NetworkCharacter::NetworkCharacter() : assetLoader(std::make_unique<AssetLoader>()) {}

// The loader cannot be shared, so the copy makes its own. Members left out here, such as
// joinedSessions and positionReach, are not carried over: a copy joins the sessions and measures
// positions on its own account.
NetworkCharacter::NetworkCharacter(const NetworkCharacter& other)
    : AbstractNetworkCharacter(other),
      characterBehaviour(other.characterBehaviour),
      AutoLoadCharacterMasterData(other.AutoLoadCharacterMasterData),
      AutoLoadMobMasterData(other.AutoLoadMobMasterData),
      NetworkLodSkipFrames(other.NetworkLodSkipFrames),
      defaultCamera(other.defaultCamera),
      assetLoader(std::make_unique<AssetLoader>()) {}

NetworkCharacter::~NetworkCharacter() = default;

void NetworkCharacter::RemapReferences(const Platform::Core::CloneMap& map) {
    AbstractNetworkCharacter::RemapReferences(map);
    // After cloning, the copied reference still names the original's character; the map turns it
    // into the one that belongs to this clone.
    characterBehaviour = map.Map(characterBehaviour.get());
}

// ---- accessors ----------------------------------------------------------------------------------

Battle::CharacterBehaviour* NetworkCharacter::CharacterBehaviour() const {
    // An assigned reference wins. Without one the component is looked up at each call and not
    // kept, so a character added later is still found, and callers must expect null.
    if (auto* set = characterBehaviour.get()) return set;
    return GetComponent<Battle::CharacterBehaviour>();
}

CharacterInGameVoiceController* NetworkCharacter::VoiceController() const {
    auto* character = CharacterBehaviour();
    return character ? character->VoiceController() : nullptr;
}

// The inventory's class comes with the skills; until it is there no inventory can be set.
#if __has_include("src/battle/skill/NetworkInventory.h")
NetworkInventory* NetworkCharacter::Inventory() const { return inventory.get(); }
#else
NetworkInventory* NetworkCharacter::Inventory() const { return nullptr; }
#endif

ISituationEventSender* NetworkCharacter::SituationEventSender() const {
    auto* character = CharacterBehaviour();
    return character ? character->SituationEventSender : nullptr;
}

void NetworkCharacter::SetSituationEventSender(ISituationEventSender* sender) {
    if (auto* character = CharacterBehaviour()) character->SituationEventSender = sender;
}

// Authority is asked only once there is a network object to hold it.
bool NetworkCharacter::HasInput() const { return NetworkObject() && HasInputAuthority(); }

std::string NetworkCharacter::ProfilingKey() const {
    auto* character = CharacterBehaviour();
    // The role stored by JoinSessions stands in once the character is gone, so OnDestroy can still
    // build a key.
    auto role = character && !character->IsDestroyed() ? character->CharacterRole : inGameCharacterRole;
    return "NetworkCharacters_" + std::string(EnumName(role));
}

Platform::Reactive::Observable<Platform::Reactive::Unit> NetworkCharacter::OnLocalControlActive() const {
    // Only true passes, so losing local control fires nothing.
    return isLocalControlled.Where([](bool controlled) { return controlled; }).AsUnitObservable();
}

bool NetworkCharacter::IsSurvivor() const {
    auto* character = CharacterBehaviour();
    return character && character->IsSurvivor();
}

bool NetworkCharacter::IsInitialized() const {
    auto* character = CharacterBehaviour();
    return character && character->IsInitialized();
}

void NetworkCharacter::SetVisibilitySubject(Battle::CharacterBehaviour* subject) {
    auto* character = CharacterBehaviour();
    auto* body = character ? character->Body() : nullptr;
    if (body) body->SetVisibilitySubject(subject);
}

void NetworkCharacter::SetListenerCharacter(Battle::CharacterBehaviour* listener) {
    if (auto* voice = VoiceController()) voice->SetListenerCharacter(listener);
}

// ---- input --------------------------------------------------------------------------------------

void NetworkCharacter::OnInput(Platform::Realtime::NetworkInput& input) {
    if (auto* character = CharacterBehaviour()) input.Set(PackInput(*character, InGameInputView::Instance()));
}

// The character's current record supplies aim and movement first, and the view's controls then
// replace them. Without a view the buttons and stick keep the defaults of ControllerInputData. The
// pose comes from the character in both cases.
ControllerInputData NetworkCharacter::PackInput(const Battle::CharacterBehaviour& character, InGameInputView* view) {
    ControllerInputData data;
    const auto& current = character.CurrentInput();
    data.Pitch = current.Pitch;
    data.Yaw = current.Yaw;
    data.Movement = current.Movement;
    if (view) {
        // Offensive never travels here: the view reports it on its own stream.
        data.ButtonBits = view->TakeTickButtons() & ~ButtonActionType::Offensive;
        data.LStick = view->LeftStick();
        data.Movement = static_cast<std::int32_t>(view->Movement());
        if (auto* pad = view->aimingPad.get()) {
            // The recoil's passing kick rides on the sent aim; the pad keeps only the lasting one.
            data.Pitch = pad->Pitch() + current.RecoilAimOffset().y;
            data.Yaw = pad->Yaw();
        }
    }
    auto* body = character.Body();
    // Acceptability is asked only of a body that aims with its IK.
    data.Aiming = character.IsAimingRequired() && body && body->IsIKEnabled() && body->IsIKAcceptable();
    data.Position = character.transform()->position();
    data.Rotation = character.transform()->rotation();
    data.Velocity = character.Velocity();
    data.Grounded = body && body->Grounded;
    data.AimIKEnabled = body && body->IsIKEnabled();
    if (auto* eye = character.CharacterEyeComponent()) data.FocusPosition = eye->CurrentFocus.Position;
    return data;
}

// ---- network tick -------------------------------------------------------------------------------

void NetworkCharacter::FixedUpdateNetwork() {
    UpdateFrameSkip();
    auto* character = CharacterBehaviour();
    if (!character) return;
    if (!character->IsInitialized()) {
        // Until it is loaded the character only stands where the host placed it.
        if (IsOnHost()) {
            Position = character->transform()->position();
            // The first position a remote player reports is then measured from where the host
            // placed the character.
            positionReach.Reset(Position);
        } else {
            // Placed at once, without the glide that SynchronizeTransform uses later.
            character->Teleport(Position);
        }
        return;
    }
    // A resimulated tick has been worked through before; a second pass would apply its input and
    // glide again.
    if (Runner()->IsResimulation()) return;
    auto* network = Network();
    isLocalControlled.SetValue(HasInput() && network && network->IsCurrent());
    auto* object = NetworkObject();
    bool unsteered = object && object->InputAuthority() == Platform::Realtime::PlayerRef::None();
    // Worked out anew each tick, so the brain stops as soon as the bot dies or a player takes it
    // over.
    isBrainEnabled.SetValue(IsOnHost() && unsteered && IsBot && !character->IsDeadOrDying());
    // The origin comes first because both later steps depend on it: ApplyInput lets the origin
    // write its own pose when no input arrives, and SynchronizeTransform leaves the origin's
    // transform alone.
    UpdateOrigin();
    ApplyInput();
    SynchronizeTransform();
}

// Counts down to zero and then loads the skip count for the character's logic LOD. With a count of
// 2 the counter runs 2, 1, 0, 2, 1, 0, and UpdateProperties writes only at 0, one tick in three.
// With a count of 0 it writes each tick.
void NetworkCharacter::UpdateFrameSkip() {
    if (frameSkipCounter > 0) {
        --frameSkipCounter;
        return;
    }
    auto* character = CharacterBehaviour();
    std::int32_t lod = character ? character->LogicLod : 0;
    // A LOD outside the table takes the nearest end, so the index stays in range.
    auto index = static_cast<std::size_t>(std::clamp<std::int32_t>(lod, 0, static_cast<std::int32_t>(LodLevels) - 1));
    frameSkipCounter = NetworkLodSkipFrames[index];
}

// The origin is the peer whose transform leads. The peer with input authority comes first, then
// the host for bots and for characters that no player steers. The host is not the origin of a
// remote player's character: it follows that player's reports.
void NetworkCharacter::UpdateOrigin() {
    if (HasInput()) {
        isOrigin = true;
        return;
    }
    if (!IsOnHost()) {
        isOrigin = false;
        return;
    }
    auto* object = NetworkObject();
    isOrigin = IsBot || (object && object->InputAuthority() == Platform::Realtime::PlayerRef::None());
}

void NetworkCharacter::ApplyInput() {
    auto* character = CharacterBehaviour();
    ControllerInputData data;
    if (GetInput(data)) {
        // Both lines apply to the host's own player. For a remote player the host only writes the
        // properties, and the character follows from those.
        if (HasInput()) character->OnInput(data);
        if (IsOnHost()) UpdateProperties(data);
        return;
    }
    if (isOrigin) UpdateProperties();
}

void NetworkCharacter::UpdateProperties(const ControllerInputData& input) {
    if (frameSkipCounter > 0) return;
    // What a remote peer reports is checked; the host's own player needs no check.
    bool own = HasInput();
    // Each value is judged alone: one that is not finite keeps its previous value, and the others
    // are still taken.
    if (own || Finite(input.Velocity)) Velocity = input.Velocity;
    Grounded = input.Grounded;
    if (own) {
        Position = input.Position;
        // The host's own player may move freely, so the reference goes along with it.
        positionReach.Reset(Position);
    } else if (const auto followed = FollowReportedPosition(input.Position)) {
        Position = *followed;
    }
    if (own || Finite(input.Rotation)) Rotation = input.Rotation;
    if (own || Finite(input.FocusPosition)) FocusPosition = input.FocusPosition;
    AimIKEnabled = input.AimIKEnabled;
    // A number outside the range from Walk to Dying leaves the mode unchanged. The test relies on
    // these two being the ends of the enumeration, so a new mode belongs between them.
    if (input.Movement >= static_cast<std::int32_t>(CharacterMovement::Walk) &&
        input.Movement <= static_cast<std::int32_t>(CharacterMovement::Dying))
        Movement = static_cast<CharacterMovement>(input.Movement);
}

void NetworkCharacter::UpdateProperties() {
    if (frameSkipCounter > 0) return;
    // Not checked for null, since FixedUpdateNetwork returns early without a character. The body
    // may still be missing and is checked.
    auto* character = CharacterBehaviour();
    auto* body = character->Body();
    Velocity = character->Velocity();
    Grounded = body && body->Grounded;
    Position = character->transform()->position();
    Rotation = character->transform()->rotation();
    if (auto* eye = character->CharacterEyeComponent()) FocusPosition = eye->CurrentFocus.Position;
    AimIKEnabled = body && body->IsIKEnabled();
    Movement = character->Movement();
    // Should a player take the character over, its reports are measured from here.
    if (IsOnHost()) positionReach.Reset(Position);
}

// Gives the position the host accepts for a remote player, or nothing when it should keep the
// present one. The report is refused inside an outside volume, then limited to what the speeds
// allow in one tick, and at last the controller walks the way so the stage can block it. If the
// target is 1 unit ahead and a wall stops the controller after 0.6, the result is 0.6 ahead.
std::optional<Platform::Math::Vector3> NetworkCharacter::FollowReportedPosition(const Vector3& reported) {
    auto* character = CharacterBehaviour();
    auto* body = character->Body();
    auto* runner = Runner();
    const float tickDelta = runner->DeltaTime();
    if (OutsidePlayField(reported)) {
        WarnOfReport("a position outside the play field; the host keeps its own");
        return std::nullopt;
    }
    // Measured from the host's own pose (or where a host-ordered warp put it), never from a
    // client's first word.
    if (!positionReach.HasReference()) positionReach.Reset(Position);
    const Vector3 from = positionReach.Reference();
    // Without a body the own speed and the rise speed are zero; the fall limit holds in any case.
    const ReportedPositionReach::Speeds speeds{body ? body->NavMeshAgentSpeed() : 0.0f, body ? RiseSpeed(*body) : 0.0f,
                                               FallSpeed()};
    const auto target = positionReach.Toward(reported, speeds, tickDelta);
    if (!target) {
        WarnOfReport("a position outside the world; the host keeps its own");
        return std::nullopt;
    }
    // A target that differs from the report means the report was cut short. It is still followed,
    // only more slowly, so a character that lags behind can catch up.
    if (!(*target == reported)) WarnOfReport("a position beyond its reach; the host moves toward it at its own pace");
    auto* controller = character->CharacterController();
    // With no active controller there is nothing to sweep with, so the limited target is the
    // result.
    if (!controller || !controller->isActiveAndEnabled()) return target;
    // The controller sweeps from the host's pose to the target and stops at what it meets.
    if (!(character->transform()->position() == from)) character->Teleport(from);
    // Only the stage stops it: the other characters stand where the host last had them, which is
    // not where the steering peer saw them.
    controller->Move(*target - from, StageLayers);
    // Read back from the transform because the stage may have stopped the move early; the reach
    // must know the place really gained, not the one aimed for.
    const Vector3 reached = character->transform()->position();
    positionReach.Reached(reached);
    return reached;
}

void NetworkCharacter::WarnOfReport(const std::string& what) {
    std::int32_t tick = Runner()->Tick();
    // All kinds of report share one limit of a warning per TickRate ticks. At a rate of 30, a
    // warning at tick 100 silences the ticks up to 129. A negative last tick means that none has
    // been given yet.
    if (lastReachWarningTick >= 0 && tick - lastReachWarningTick < Platform::Realtime::NetworkRunner::TickRate) return;
    lastReachWarningTick = tick;
    Platform::Core::Debug::LogWarning("[NetworkCharacter] " + gameObject()->name() + " reported " + what, this);
}

void NetworkCharacter::ResetPositionReach(const Vector3& position) {
    if (auto* runner = Runner()) positionReach.Reset(position);
}

void NetworkCharacter::SynchronizeTransform() {
    // The origin's transform is the source of Position; moving it here would pull it back to an
    // older value.
    if (isOrigin) return;
    auto* character = CharacterBehaviour();
    Vector3 target = Position;
    if (IsOnHost()) {
        // The host takes the accepted position at once, while the other peers glide toward it.
        character->Teleport(target);
        return;
    }
    // With a tick of 0.02 s and a rate of 10, t is 0.2: a gap of 1 shrinks to 0.8 and then to
    // 0.64. The clamp to 1 keeps a long tick from overshooting the target.
    float t = std::clamp(Runner()->DeltaTime() * GlideRate, 0.0f, 1.0f);
    Vector3 current = character->transform()->position();
    character->Teleport(current + (target - current) * t);
}

// ---- change reactions ---------------------------------------------------------------------------

// The peer that steers the character wrote these itself, and so did the host for a bot.
bool NetworkCharacter::SkipsChangeReaction() const { return HasInput() || (IsOnHost() && IsBot); }

// Like the reactions below, this serves the peers that only follow. On the peer that steers, the
// replicated value may be older than the character's own and would undo newer movement.
void NetworkCharacter::OnVelocityChanged() {
    auto* character = CharacterBehaviour();
    if (character && !SkipsChangeReaction()) character->ReplicateVelocity(Velocity);
}

void NetworkCharacter::OnGroundedChanged() {
    auto* character = CharacterBehaviour();
    if (character && !SkipsChangeReaction()) character->ReplicateGrounded(Grounded);
}

void NetworkCharacter::OnRotationChanged() {
    auto* character = CharacterBehaviour();
    // Rotation is set straight from the property, with no glide, unlike the position.
    if (character && !SkipsChangeReaction()) character->transform()->SetRotation(Rotation);
}

void NetworkCharacter::OnFocusPositionChanged() {
    auto* character = CharacterBehaviour();
    if (character && !SkipsChangeReaction()) character->ReplicateFocusedPosition(FocusPosition);
}

void NetworkCharacter::OnAimIKEnabledChanged() {
    auto* character = CharacterBehaviour();
    if (!character || SkipsChangeReaction()) return;
    bool value = AimIKEnabled;
    Logger().Log(std::string("S2C_OnAimIKEnabledChanged ") + (value ? "True" : "False"));
    character->ReplicateAimIK(value);
}

// Every peer copies its own character's power into the property; only the host's copy counts.
void NetworkCharacter::OnImmortalPowerChanged() {
    auto* character = CharacterBehaviour();
    if (!character || IsOnHost()) return;
    float value = ImmortalPower;
    Logger().Log("S2C_OnImmortalPowerChanged " + FloatText(value));
    character->ReplicateImmortalPower(value);
}

void NetworkCharacter::OnMovementChanged() {
    auto* character = CharacterBehaviour();
    if (!character || SkipsChangeReaction()) return;
    Logger().Log("S2C_OnCharacterMovementChanged");
    character->SetMovement(Movement);
}

// ---- lifecycle ----------------------------------------------------------------------------------

void NetworkCharacter::JoinSessions() {
    // May be called repeatedly. A call made before there is a character leaves the flag clear, so
    // a later one can still join.
    if (joinedSessions) return;
    auto* character = CharacterBehaviour();
    if (!character) return;
    joinedSessions = true;
    // Role and instance id are kept because OnDestroy needs them to leave the session when the
    // character itself may already be gone.
    inGameCharacterRole = character->CharacterRole;
    characterBehaviourInstanceId = character->GetInstanceID();
    if (auto* hub = Network::BattleSession::Instance()) hub->AddCharacter(this);
    auto* network = Network();
    if (auto* session = network ? network->Session() : nullptr) session->AddCharacter(this);
}

void NetworkCharacter::OnDestroy() {
    assetLoader.reset();
    Debugging::OrvikProfilerCounter::Decrement(ProfilingKey());
    // Only a character that joined the sessions leaves them.
    if (joinedSessions)
        if (auto* hub = Network::BattleSession::Instance()) hub->RemoveCharacter(inGameCharacterRole, characterBehaviourInstanceId);
    // Sent last, after the battle session has been told to remove the character, so listeners
    // react to a departure already reported there.
    onDisconnected.OnNext(Unit{});
}

}  // namespace Orvik::Battle
