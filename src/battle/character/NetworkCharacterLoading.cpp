/*
 * Takes a networked character from spawn to play on one peer. On spawn the host issues a
 * configured load, and each peer reports its arrival. A load flow awaits the initializer and
 * passes the outcome to FinishLoad, which either starts the character and reports it loaded, or
 * logs and reports the failure. Until characterStarted_ is set, calls to all peers wait in
 * heldCalls_; StartCharacter replays them in arrival order as its last step. The handlers at the
 * end receive later calls and pass them to event streams or the sensor.
 */
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "platform/realtime/RpcBase.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/CharacterInitializer.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/debugging/OrvikProfilerCounter.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/MobMasterDataRepository.h"

namespace Orvik::Battle {

namespace {

using Platform::Realtime::PlayerRef;
using Platform::Realtime::RpcInfo;

// The calls that make the character: they cannot wait for it.
bool IsSetUpCall(int number) { return number == 7 || (number >= 12 && number <= 17) || number == 69; }

// The local player of the runner, or none.
PlayerRef LocalPlayerOf(const Platform::Realtime::NetworkBehaviour& behaviour) {
    // Without a runner the result is None, so callers need no null check of their own.
    auto* runner = behaviour.Runner();
    return runner ? runner->LocalPlayer() : PlayerRef::None();
}

}  // namespace

// ---- spawning ---------------------------------------------------------------------------------------

void NetworkCharacter::Spawned() {
    PlayerRef local = LocalPlayerOf(*this);
    // The logger is created on first use and owned by this behaviour, so colouring it is ours to do.
    const_cast<OrvikLogger&>(Logger()).SetIdentifiedColor(local.PlayerId());
    Logger().Log("Host:" + std::string(IsOnHost() ? "True" : "False") + " PlayerId: " + std::to_string(local.PlayerId()));
    // Host-to-all calls: a client would only have them refused.
    if (IsOnHost()) {
        // The character setting wins if both are set; with neither, nothing is loaded from here.
        // The empty skin and lists mean no learned or equipped skills and no support items.
        if (AutoLoadCharacterMasterData) {
            LoadCharacter(Orvik::CharacterWithSkin(CharacterId(AutoLoadCharacterMasterData->Id()), CharacterSkinId::Empty), {}, {}, {});
        } else if (AutoLoadMobMasterData) {
            LoadMob(AutoLoadMobMasterData->Id());
        }
    }
    RPC_C2S_NotifySpawned(local);
}

// ---- load flows ------------------------------------------------------------------------------------

Battle::CharacterBehaviour& NetworkCharacter::BehaviourToLoad() const {
    // Throws instead of returning null. The load flows call it inside their try blocks, so a
    // missing behaviour reaches FinishLoad like any other load failure.
    auto* behaviour = CharacterBehaviour();
    if (!behaviour) throw std::logic_error(NetworkTypeName() + ": no character behaviour to load");
    return *behaviour;
}

// A null failure means the initializer succeeded. An exception from StartCharacter is stored in
// the same variable and falls through to the failure path, so a character that initialised but
// could not start is reported as failed, not as loaded.
void NetworkCharacter::FinishLoad(const std::string& flow, std::exception_ptr failure) {
    if (!failure) {
        try {
            StartCharacter();
            RPC_C2S_NotifyLoaded(LocalPlayerOf(*this));
            return;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // Reported, so that the host's spawner does not wait for this peer for ever.
    Platform::Core::Debug::LogError(NetworkTypeName() + "." + flow + " failed: " + Platform::Core::Debug::MessageOf(failure), this);
    // The error is logged in either case, but the call goes out only while the object is still
    // spawned on the network.
    if (IsNetworkSpawned()) RPC_C2S_NotifyLoadFailed(LocalPlayerOf(*this));
}

// The parameters are taken by value so that they live in the coroutine frame across the wait;
// references to a caller's temporaries could dangle.
Platform::Async::Task<> NetworkCharacter::LoadCharacterInternal(Orvik::CharacterWithSkin characterWithSkin,
                                                                std::vector<Network::NetworkSkill> learnedSkills,
                                                                std::vector<Network::NetworkSkill> equippedSkills,
                                                                std::vector<std::string> supportItemIds) {
    // The character can be destroyed while the flow is suspended, so members are reached through
    // this reference, tested after the wait, and not through a bare this.
    Platform::Core::Ref<NetworkCharacter> self(this);
    std::exception_ptr failure;
    try {
        co_await CharacterInitializer::InitializeKillerOrSurvivor(BehaviourToLoad(), characterWithSkin, learnedSkills,
                                                                  equippedSkills, supportItemIds);
    } catch (...) {
        failure = std::current_exception();
    }
    if (auto* live = self.get()) live->FinishLoad("LoadCharacterInternal", failure);
}

// Waits twice: the master data found by id is the input of the initializer. The character may
// vanish during either wait, so self is tested after each.
Platform::Async::Task<> NetworkCharacter::LoadMobInternal(std::string id) {
    Platform::Core::Ref<NetworkCharacter> self(this);
    std::exception_ptr failure;
    auto repository = std::make_unique<MasterData::MobMasterDataRepository>();
    try {
        auto masterData = co_await repository->Get(id);
        if (!self.get()) co_return;
        co_await CharacterInitializer::InitializeMob(BehaviourToLoad(), masterData);
    } catch (...) {
        failure = std::current_exception();
    }
    // On every path, before the flow goes on.
    repository->Dispose();
    if (auto* live = self.get()) live->FinishLoad("LoadMobInternal", failure);
}

// Stores the exception like the other flows, so that success and failure meet in the one
// FinishLoad call.
Platform::Async::Task<> NetworkCharacter::LoadImmortalKillerInternal(Orvik::CharacterWithSkin characterWithSkin) {
    Platform::Core::Ref<NetworkCharacter> self(this);
    std::exception_ptr failure;
    try {
        co_await CharacterInitializer::InitializeImmortalKiller(BehaviourToLoad(), characterWithSkin);
    } catch (...) {
        failure = std::current_exception();
    }
    if (auto* live = self.get()) live->FinishLoad("LoadImmortalKillerInternal", failure);
}

Platform::Async::Task<> NetworkCharacter::LoadMimicInternal(Orvik::CharacterWithSkin characterWithSkin) {
    Platform::Core::Ref<NetworkCharacter> self(this);
    std::exception_ptr failure;
    try {
        co_await CharacterInitializer::InitializeMimic(BehaviourToLoad(), characterWithSkin);
    } catch (...) {
        failure = std::current_exception();
    }
    if (auto* live = self.get()) live->FinishLoad("LoadMimicInternal", failure);
}

// ---- starting ----------------------------------------------------------------------------------------

void NetworkCharacter::StartCharacter() {
    auto* behaviour = CharacterBehaviour();
    if (!behaviour) throw std::logic_error("NetworkCharacter.StartCharacter: no character behaviour");
    // Only the host copies the behaviour's hit points into currentHp; other peers leave the field
    // alone here.
    if (IsOnHost()) currentHp = behaviour->ActualHp();
    Platform::Core::Ref<NetworkCharacter> self(this);
    // The behaviour keeps this callback, so it captures a Ref and answers false once this
    // character or its runner is gone. A target without a network object or runner counts as the
    // same context. Otherwise the local players decide: 1 and 1 give true, 1 and 2 give false.
    behaviour->AreSameContext = [self](const Platform::Core::GameObject* target) {
        auto* me = self.get();
        auto* runner = me ? me->Runner() : nullptr;
        if (!runner) return false;
        auto* object = target ? target->GetComponent<Platform::Realtime::NetworkObject>() : nullptr;
        auto* targetRunner = object ? object->Runner() : nullptr;
        if (!targetRunner) return true;
        return targetRunner->LocalPlayer() == runner->LocalPlayer();
    };
    // The tick works the origin out only once the character is initialised, which it has just become:
    // the first deliveries below are sent from the origin, so it has to be known now.
    UpdateOrigin();
    // A second load of the same character keeps the one wiring and count: doubled, every event would
    // go out twice.
    if (!characterStarted_) Wire();
    // Unlike the wiring and the count, this and the two fields below are renewed on a repeated
    // load.
    JoinSessions();
    characterBehaviourInstanceId = behaviour->GetInstanceID();
    inGameCharacterRole = behaviour->CharacterRole;
    if (!characterStarted_) Debugging::OrvikProfilerCounter::Increment(ProfilingKey());
    // Set after the two tests above, which need the old value, and before the replay, so that a
    // call arriving during the replay is not queued again.
    characterStarted_ = true;
    ReplayHeldCalls();
}

// ---- calls held until the character has started ----------------------------------------------------

bool NetworkCharacter::HoldRemoteCall(const Platform::Realtime::RpcBase& call, std::function<void()>& run) {
    // False leaves run untouched for the caller to execute; true means it was moved into the queue
    // and must not be run now. Before the start, call 15 passes because it is a set-up call, while
    // call 20 to all peers is held.
    if (characterStarted_ || call.Targets() != Platform::Realtime::RpcTargets::All || IsSetUpCall(call.Number())) {
        return false;
    }
    // Dropping one before adding one keeps the queue at MaxHeldCalls; the flag keeps a flood of
    // calls from repeating the warning.
    if (heldCalls_.size() >= MaxHeldCalls) {
        // Beyond what a load ever takes: the character is not coming, so the oldest news goes.
        if (!heldOverflowLogged_) {
            Platform::Core::Debug::LogWarning(NetworkTypeName() + ": too many calls before loading; dropping the oldest", this);
            heldOverflowLogged_ = true;
        }
        heldCalls_.pop_front();
    }
    heldCalls_.push_back(std::move(run));
    return true;
}

void NetworkCharacter::ReplayHeldCalls() {
    Platform::Core::Ref<NetworkCharacter> self(this);
    while (!heldCalls_.empty()) {
        // Taken off the queue before it runs, so a call that throws is not replayed and one that
        // changes the queue does not disturb the entry being executed.
        auto run = std::move(heldCalls_.front());
        heldCalls_.pop_front();
        try {
            run();
        } catch (const std::exception& e) {
            Platform::Core::Debug::LogException(e, this);
        }
        // A replayed call may destroy this character, and heldCalls_ with it, so the loop must not
        // test the queue again.
        if (!self.get()) return;
    }
}

// ---- calls after the first 69 --------------------------------------------------------------------------

void NetworkCharacter::OnRequestPossessionCall(const RpcInfo& info, NetworkCharacter* target) {
    // Both checks must pass before anything is logged or published. A null target, or one without
    // a behaviour, is logged but raises no event.
    if (!AcceptsFromController(RPC_C2S_RequestPossession, info) || !AcceptsWhileFree(RPC_C2S_RequestPossession, info))
        return;
    Logger().Log("RPC_C2S_RequestPossession " + (target ? target->name() : std::string("null")));
    auto* targetBehaviour = target ? target->CharacterBehaviour() : nullptr;
    if (targetBehaviour) onRequestPossession.OnNext(targetBehaviour);
}

void NetworkCharacter::OnSetContextualTargetCall(Platform::Realtime::NetworkObject* root, std::int32_t index) {
    Logger().Log("RPC_S2C_SetContextualTarget " + (root ? root->name() : std::string("null")) + " " + std::to_string(index));
    // The host's own sensor holds the target already.
    if (IsOnHost()) return;
    // Without a behaviour or sensor the call is dropped. A null root is not filtered here; it goes
    // on to ContextualTargetAt, whose result becomes the sensor's target.
    auto* behaviour = CharacterBehaviour();
    auto* sensor = behaviour ? behaviour->Sensor() : nullptr;
    if (!sensor) return;
    sensor->SetContextualActionTarget(ContextualTargetAt(root, index));
}

void NetworkCharacter::OnNotifyLoadFailedCall(const RpcInfo& info, PlayerRef player) {
    // Receiving end of the report FinishLoad sends; the named player is checked together with the
    // call's info before subscribers hear of it.
    if (!AcceptsOwnReport(RPC_C2S_NotifyLoadFailed, info, player)) return;
    Logger().Log("RPC_C2S_NotifyLoadFailed " + player.ToString());
    onLoadFailed.OnNext(player);
}

}  // namespace Orvik::Battle
