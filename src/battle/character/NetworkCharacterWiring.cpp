/*
 * Connects a character's local events to the network: Wire subscribes to the behaviour, its skill,
 * sensor-driven states and the shared environment, and turns what they report into remote calls or
 * replicated values. Many handlers first test IsOrigin or IsOnHost, so that one peer speaks for an
 * event that several copies may raise. State and animation take two steps: one subscription writes
 * the property, another sends its changes. Contextual targets travel as a network object plus an
 * index, since a pointer means nothing on another peer.
 */
#include <algorithm>
#include <memory>
#include <utility>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/character/CharacterBehaviourHealingTarget.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/IDamageReceiver.h"
#include "src/battle/skill/AttackParameter.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/IContextualActionTarget.h"
#include "src/network/OrvikNetwork.h"
#include "src/sound/VoiceId.h"

namespace Orvik::Battle {

namespace {

using Platform::Reactive::Unit;

// The states built around the sensor's contextual target: a peer can only build them from the
// host's target, which its own sensor need not hold.
bool IsTargetBound(CharacterStateType type) {
    // A new state that is built from the contextual target has to be listed here. Otherwise Wire
    // sends the state without sending the target first.
    switch (type) {
        case CharacterStateType::Unlocking:
        case CharacterStateType::Healing:
        case CharacterStateType::Unboxing:
        case CharacterStateType::ApproachTerminal:
        case CharacterStateType::ApproachTerminalAndInvokeActiveSkill: return true;
        default: return false;
    }
}

// Null in gives null out. Handlers such as the possession and watch target ones pass the result
// straight on, so a cleared target is sent as null.
NetworkCharacter* NetworkCharacterOf(const CharacterBehaviour* behaviour) {
    return behaviour ? behaviour->GetComponent<NetworkCharacter>() : nullptr;
}

// Empty and malformed text both become the default Guid, so an item change to nothing can still be
// sent, and the receiver sees no difference between the two.
Orvik::Guid ItemGuidOf(const std::string& text) {
    if (text.empty()) return Orvik::Guid();
    return Orvik::Guid::TryParse(text).value_or(Orvik::Guid());
}

// Runs `action` at the next frame while the character is still there: the call goes out after,
// not inside, the event that caused it.
Platform::Async::Task<> AtNextFrame(Platform::Core::Ref<NetworkCharacter> self, std::function<void(NetworkCharacter&)> action) {
    // The reference is resolved after the wait, not before, because the character may be destroyed
    // within that frame; the action is then dropped.
    co_await Platform::Async::NextFrame();
    if (auto* live = self.get()) action(*live);
}

}  // namespace

// Names a target by the network object on its root and its position among the targets below that
// root. The third of three targets gives index 2. A null target, a root without a network object,
// or a target not found below its root gives (null, -1).
std::pair<Platform::Realtime::NetworkObject*, std::int32_t> NetworkCharacter::ContextualTargetAddress(
    IContextualActionTarget* target) {
    auto* root = target ? target->ObjectRoot() : nullptr;
    auto* object = root ? root->GetComponent<Platform::Realtime::NetworkObject>() : nullptr;
    if (!object) return {nullptr, -1};
    // ContextualTargetAt must gather its list with the same call and the same argument. If the two
    // lists differed in content or order, an index would name another target.
    auto targets = root->GetComponentsInChildren<IContextualActionTarget>(true);
    auto found = std::find(targets.begin(), targets.end(), target);
    if (found == targets.end()) return {nullptr, -1};
    return {object, static_cast<std::int32_t>(found - targets.begin())};
}

// The inverse of ContextualTargetAddress. The pair (null, -1) comes back as null, and so does an
// index past the end: with three targets 0 to 2 are accepted and 3 gives null.
IContextualActionTarget* NetworkCharacter::ContextualTargetAt(Platform::Realtime::NetworkObject* root, std::int32_t index) {
    if (!root || index < 0) return nullptr;
    auto targets = root->gameObject()->GetComponentsInChildren<IContextualActionTarget>(true);
    return index < static_cast<std::int32_t>(targets.size()) ? targets[static_cast<std::size_t>(index)] : nullptr;
}

// The character behaviour must already exist, as it is dereferenced from the first subscriptions
// on. Each call adds a full set of subscriptions, so a second call on the same component would
// send everything twice.
void NetworkCharacter::Wire() {
    auto* behaviour = CharacterBehaviour();
    // Ties a subscription to this component's lifetime, which is what lets the handlers below
    // capture a plain this.
    auto keep = [this](Platform::Reactive::DisposablePtr d) { Platform::Reactive::AddTo(d, this); };
    // For the handlers that act a frame later: by then the subscription's lifetime no longer
    // protects them, so they need a reference that can be tested.
    Platform::Core::Ref<NetworkCharacter> self(this);
    // 1
    if (auto* voice = VoiceController()) {
        keep(voice->OnVoiceRequest().Subscribe([this](Sound::VoiceId id) { PlayVoice(id); }));
    }
    // 2, 3
    keep(isLocalControlled.Subscribe([behaviour](bool value) { behaviour->EnableLocalControl(value); }));
    auto* network = Network();
    if (network && network->IsMultipleClient) {
        // The value is ignored; the change merely triggers a fresh look at the authority. Input
        // authority is tested first, so the host's own character is white, other characters seen
        // on the host are blue, and those seen on a client without authority are red.
        keep(isLocalControlled.Subscribe([this, behaviour](bool) {
            auto* body = behaviour->Body();
            auto* material = body ? body->CharacterBodyMaterial() : nullptr;
            if (!material) return;
            Platform::Math::Color color = HasInputAuthority() ? Platform::Math::Color(1, 1, 1, 1)
                                          : IsOnHost()        ? Platform::Math::Color(0, 0, 1, 1)
                                                              : Platform::Math::Color(1, 0, 0, 1);
            material->SetMaterialColor(color);
        }));
    }
    // 4
    keep(isBrainEnabled.Subscribe([behaviour](bool value) {
        if (value) behaviour->StartAI();
        else behaviour->StopAI();
    }));
    // 5
    keep(behaviour->OnActualHpChanged().Subscribe([this, behaviour](std::int32_t value) {
        if (!IsOnHost()) return;
        // The old value has to be read before it is overwritten, as the revival test below
        // compares both. Going from 0 to 30 is a revival and restores Default; 30 to 10 or 0 to 0
        // is not.
        std::int32_t remembered = currentHp;
        currentHp = value;
        RPC_S2C_HpChanged(value);
        if (value >= 1 && remembered <= 0) behaviour->SetState(CharacterStateType::Default);
    }));
    // 6
    keep(behaviour->OnAnimationStateChanged().Subscribe([this](const std::string& name) {
        // Writes the property only; subscription 21 sends it on.
        if (IsOrigin()) animationState.SetValue(name);
    }));
    // 7
    keep(behaviour->OnStateChanged().Subscribe([this](CharacterStateType state) {
        // The host is the sole writer here, and subscription 20 passes the change to the peers.
        if (IsOnHost()) characterState.SetValue(state);
    }));
    // 8
    keep(behaviour->OnContextualAction().Subscribe([this](Unit) {
        if (IsOrigin()) RPC_C2S_ContextualAction();
    }));
    // 9
    keep(behaviour->OnHit().Subscribe([this](const HitParameter& hit) {
        if (IsOrigin()) Hit(hit);
    }));
    // 10
    keep(behaviour->OnPlayRecoveryEffect().Subscribe([this](Unit) {
        if (IsOnHost()) RPC_S2C_PlayRecoveryEffect();
    }));
    // 11
    keep(behaviour->OnAttack().Subscribe([this](const AttackParameter& attack) {
        if (!IsOrigin()) return;
        // Targets of one attack share its network; the first that is not on ours ends the run.
        for (auto* target : attack.Targets) {
            auto* object = target ? target->DamageReceiverObject() : nullptr;
            auto* networkObject = object ? object->GetComponent<Platform::Realtime::NetworkObject>() : nullptr;
            // A null target, or one without a network object, also ends the run: for A, null, B
            // only A is attacked.
            if (!networkObject || !IsSameNetworkContext(networkObject)) break;
            RPC_C2S_Attack(networkObject, attack.Damage);
        }
    }));
    // 12
    keep(behaviour->OnWeaponTriggered().Subscribe([this](const WeaponTriggerParameter& trigger) {
        if (IsOrigin()) WeaponTriggered(trigger);
    }));
    // 13
    keep(behaviour->OnStartHealing().Subscribe([self](Battle::CharacterBehaviour* target) {
        // The healed character is held by reference too, since either side may vanish before the
        // next frame. IsOrigin is tested when the call goes out, not when healing starts.
        Platform::Core::Ref<Battle::CharacterBehaviour> healed(target);
        AtNextFrame(self, [healed](NetworkCharacter& me) {
            auto* network = NetworkCharacterOf(healed.get());
            if (me.IsOrigin() && network) me.RPC_C2S_NotifyStartHealing(network);
        }).Forget();
    }));
    // 14
    keep(behaviour->OnDropItem().Subscribe([this](const std::string& itemId) {
        if (IsOrigin()) DropItem(itemId);
    }));
    // 15: the request travels to the host, whose game logic decides it.
    keep(behaviour->OnRequestPossession().Subscribe([this](Battle::CharacterBehaviour* target) {
        if (IsOrigin()) RPC_C2S_RequestPossession(NetworkCharacterOf(target));
    }));
    // 16
    keep(behaviour->OnCancelInGameTask().Subscribe([this](Unit) {
        if (IsOrigin()) RPC_C2S_CancelUnlocking();
    }));
    // 17
    keep(behaviour->OnItemChanged().Subscribe([this](const std::string& itemId) {
        if (IsOrigin()) RPC_C2S_NotifyItemChanged(ItemGuidOf(itemId));
    }));
    // 18
    keep(behaviour->OnWatchTargetChanged().Subscribe([this](Battle::CharacterBehaviour* target) {
        if (IsOrigin()) RPC_C2S_NotifyWatchTargetChanged(NetworkCharacterOf(target));
    }));
    // 19
    keep(behaviour->OnKillerFound().Subscribe([this](Unit) { RPC_C2S_NotifyKillerFound(); }));
    // 20: a target-bound state goes with the host's target, set on the peer before the state.
    keep(characterState.Subscribe([this, behaviour](CharacterStateType state) {
        if (!IsOnHost()) return;
        if (IsTargetBound(state)) {
            auto* sensor = behaviour->Sensor();
            // With no sensor or no target this is (null, -1), and it is sent all the same, so the
            // peer is not left with the target of an earlier state.
            auto [root, index] = ContextualTargetAddress(sensor ? sensor->ContextualActionTarget() : nullptr);
            RPC_S2C_SetContextualTarget(root, index);
        }
        RPC_S2C_SynchronizeCharacterState(state);
    }));
    // 21
    // Sent only where the host takes it (in place, or from the steering peer): from anywhere else it
    // would only be dropped.
    keep(animationState.Subscribe([self](const std::string& name) {
        // The name is captured by value: the string behind the reference need not outlive this
        // event, while the action runs a frame later.
        AtNextFrame(self, [name](NetworkCharacter& me) {
            if (!me.IsOnHost() && !me.HasInputAuthority()) return;
            me.RPC_C2S_NotifyAnimationStateChanged(Platform::Realtime::NetworkString<64>(name));
        }).Forget();
    }));
    // 22
    keep(behaviour->OnRequestReleasePossession().Subscribe([this](Unit) { RPC_C2S_RequestReleasePossession(); }));
    // 23
    keep(behaviour->OnImmortalPowerChanged().Subscribe([this](float value) { ImmortalPower = value; }));
    // 24, 25
    keep(behaviour->OnRequestImmortalTransform().Subscribe([this](Unit) { RPC_C2S_RequestImmortalTransform(); }));
    keep(behaviour->OnRequestReleaseImmortalTransform().Subscribe(
        [this](Unit) { RPC_C2S_RequestReleaseImmortalTransform(); }));
    // 26
    keep(behaviour->OnCopyMimicTarget().Subscribe([this](const Orvik::CharacterWithSkin& target) {
        // Both ids are sent as plain Guids, the character's first and the skin's second.
        RPC_C2S_CopyMimicTarget(target.CharacterId().Guid(), target.SkinId().Guid());
    }));
    // 27 to 30
    keep(behaviour->OnRequestMimicTransform().Subscribe([this](Unit) { RPC_C2S_RequestMimicTransform(); }));
    keep(behaviour->OnRequestReleaseMimicTransform().Subscribe([this](Unit) { RPC_C2S_RequestReleaseMimicTransform(); }));
    keep(behaviour->OnRequestOffensive().Subscribe([this](Unit) { RPC_C2S_RequestOffensive(); }));
    keep(behaviour->OnRequestSensing().Subscribe([this](Unit) { RPC_C2S_RequestSensing(); }));
    // 31: the skill effects that ask for it run on the host's copy as well, and the host takes only
    // its own.
    keep(behaviour->OnRevealTarget().Subscribe([this](const Battle::CharacterBehaviour::RevealRequest& request) {
        if (IsOnHost()) RPC_C2S_RequestRevealTarget(NetworkCharacterOf(request.first), request.second);
    }));
    // 32
    keep(behaviour->OnChangedHasTreasure().Subscribe([this](bool value) {
        if (IsOnHost()) RPC_S2C_SetTreasure(value);
    }));
    // 33
    keep(behaviour->OnUseMedicalKit().Subscribe([this](Unit) { RPC_C2S_UseMedicalKit(); }));
    // 34, 35
    if (auto* skill = behaviour->Skill()) {
        keep(skill->OnActiveSkillAction().Subscribe([this](Unit) {
            if (IsOrigin()) RPC_C2S_ActiveSkillAction();
        }));
        keep(skill->OnDyingSkillAction().Subscribe([this](Unit) {
            if (IsOrigin()) RPC_C2S_DyingSkillAction();
        }));
    }
    // 36, 37
    keep(behaviour->OnRequestedSpawnEffectVolume().Subscribe([this](const Battle::CharacterBehaviour::SpawnEffectVolumeRequest& request) {
        // The tuple is unpacked by position, so its element order must match the parameters of the
        // call. The mob request below works the same way.
        RPC_C2S_SpawnEffectVolume(std::get<0>(request), std::get<1>(request), std::get<2>(request));
    }));
    keep(behaviour->OnRequestedSpawnMob().Subscribe([this](const Battle::CharacterBehaviour::SpawnMobRequest& request) {
        RPC_C2S_SpawnMob(std::get<0>(request), std::get<1>(request), std::get<2>(request));
    }));
    // The host's game logic serves its own peer's obstacle requests; a client names the template
    // to the host, which checks it against this character's skills.
    if (auto* environment = Battle::GameEnvironment::Instance()) {
        keep(environment->OnSpawnDynamicObstacle().Subscribe(
            [this, behaviour](const Battle::GameEnvironment::SpawnDynamicObstacleRequest& request) {
                // The environment is shared, so its event reaches the wiring of every character;
                // the owner test keeps one request from being sent once for each of them. The host
                // is skipped because it serves itself, and an empty address names no template.
                if (request.owner != behaviour || IsOnHost() || !HasInputAuthority() || request.templateAddress.empty())
                    return;
                RPC_C2S_SpawnDynamicObstacle(request.templateAddress, request.position, request.rotation);
            }));
    }
    // 38
    if (auto* healing = behaviour->HealingTarget()) {
        // Progress goes from the host outwards, so a peer's own copy of the healing target does
        // not send a competing value.
        keep(healing->OnProgressChanged().Subscribe([this](float progress) {
            if (IsOnHost()) RPC_S2C_SetHealingTargetProgress(progress);
        }));
    }
    // 39 to 42
    keep(behaviour->OnCall().Subscribe([this](Unit) { RPC_C2S_Call(); }));
    keep(behaviour->OnRequestEmergency().Subscribe([this](EmergencyCheckResult result) { RPC_C2S_RequestEmergency(this, result); }));
    keep(behaviour->OnRequestApproachingCandidate().Subscribe([this](Battle::CharacterBehaviour* candidate) {
        // A null candidate is passed on as null, as NetworkCharacterOf allows it.
        RPC_C2S_RequestApproachingCandidate(NetworkCharacterOf(candidate));
    }));
    keep(behaviour->OnGiveUpApproachingCandidate().Subscribe([this](Unit) { RPC_C2S_GiveUpApproachingCandidate(); }));
    // 43
    keep(onPsychokinesis.Subscribe([this](bool) {
        // Raised by ContextualAction for switching on and off alike; the flag is ignored, so both
        // directions request the same voice. The controller is looked up when the event fires, so
        // one that was absent during wiring is still used.
        if (auto* voice = VoiceController()) voice->Request(Sound::VoiceId::Psychokinesis, Sound::InGameVoiceTarget::SelfAndNotSurvivor, 0.0f, false);
    }));
}

}  // namespace Orvik::Battle
