#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/reactive/Disposables.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/ICharacterState.h"
#include "src/battle/skill/WeaponTriggerParameter.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/OrvikNetwork.h"
#include "tests/network/BattleCharacters.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterBehaviour;
using Battle::CharacterStateType;
using Battle::NetworkCharacter;
using Platform::Realtime::PlayerRef;

// A state that only remembers the target it was built with.
class WiringTargetState : public Battle::ICharacterState {
public:
    WiringTargetState(CharacterStateType type, Battle::IContextualActionTarget* target) : type_(type), target_(target) {}
    CharacterStateType Type() const override { return type_; }
    void Start() override {}
    void End() override {}
    void FixedUpdate() override {}
    void AfterInputUpdate(float) override {}
    bool Invincible() const override { return false; }
    bool CanAim() const override { return false; }
    Battle::IContextualActionTarget* Target() const { return target_; }

private:
    CharacterStateType type_;
    Battle::IContextualActionTarget* target_;
};

// A network character that notes every call about to run on its peer, held or not.
class WiringProbeCharacter : public NetworkCharacter {
public:
    WiringProbeCharacter() = default;
    WiringProbeCharacter(const WiringProbeCharacter& other) : NetworkCharacter(other) {}
    std::vector<std::string> calls;
    bool HoldRemoteCall(const Platform::Realtime::RpcBase& call, std::function<void()>& run) override {
        calls.push_back(call.Name());
        return NetworkCharacter::HoldRemoteCall(call, run);
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }
};

struct WiringProbeTemplate {
    static constexpr const char* Address = "Test/WiringProbe.prefab";
    static std::shared_ptr<Platform::Core::GameObject> Template() {
        auto root = Platform::Core::GameObject::CreateTemplate("WiringProbe");
        root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(Address);
        root->AddComponent<CharacterBehaviour>();
        root->AddComponent<Battle::CharacterInGameVoiceController>();
        root->AddComponent<WiringProbeCharacter>();
        Platform::Core::GameObject::Create("Body", root->transform())->AddComponent<TestBody>();
        return root;
    }
};

// One character's copies on the host and the two clients, in peer order.
using WiringCopies = std::array<NetworkCharacter*, 3>;

// A host and two clients; characters are spawned by the host and started by hand on each peer, so
// a test decides when a peer has "loaded" one.
class CharacterWiringTest : public NetworkFixture {
protected:
    void SetUp() override {
        Platform::Assets::TemplateRegistry::Register(TestCharacter::Address, TestCharacter::Template);
        Platform::Assets::TemplateRegistry::Register(WiringProbeTemplate::Address, WiringProbeTemplate::Template);
        NetworkFixture::SetUp();
        peers = StartRoom("room-character-wiring", 2);
    }
    void TearDown() override {
        subscriptions.Dispose();
        NetworkFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(WiringProbeTemplate::Address);
        Platform::Assets::TemplateRegistry::Unregister(TestCharacter::Address);
    }

    // Spawns a character steered by `steering` (none: a character without a player) and waits for
    // its copy on every peer.
    WiringCopies Spawn(const MatchPeer* steering, const char* address = TestCharacter::Address) {
        auto original = Platform::Assets::TemplateRegistry::Find(address)();
        auto* object = peers[0].network->Runner()->Spawn(original->GetComponent<Platform::Realtime::NetworkObject>(), {}, {});
        WiringCopies copies{object->GetComponent<NetworkCharacter>(), nullptr, nullptr};
        if (steering) peers[0].PlayerOf(*steering)->AttachMainCharacter(object);
        auto id = object->Id();
        EXPECT_TRUE(RunUntil([&] {
            for (std::size_t i = 1; i < copies.size(); ++i) {
                auto* found = peers[i].network->Runner()->FindObject(id);
                copies[i] = found ? found->GetComponent<NetworkCharacter>() : nullptr;
                if (!copies[i] || !copies[i]->HasStarted()) return false;
            }
            return !steering || steering->network->Runner()->FindObject(id)->HasInputAuthority();
        }));
        return copies;
    }
    // The character has loaded on that peer.
    void Start(NetworkCharacter* copy) {
        copy->CharacterBehaviour()->SetInitialized(true);
        copy->StartCharacter();
    }
    // The character's copy on that peer asks to possess `target`, as its player's button would.
    static void RequestPossession(NetworkCharacter* copy, NetworkCharacter* target) {
        auto* behaviour = copy->CharacterBehaviour();
        behaviour->SetControlEnabled(true);
        behaviour->Sensor()->SetPossessionTarget(target->CharacterBehaviour());
        behaviour->TriggerPossession();
    }
    void StartEverywhere(const WiringCopies& copies) {
        for (auto* copy : copies) Start(copy);
        RunFrames(3);
    }

    std::vector<MatchPeer> peers;
    Platform::Reactive::CompositeDisposable subscriptions;
};

TEST_F(CharacterWiringTest, EveryPeerReportsTheSpawnForItsOwnPlayer) {
    auto character = Spawn(nullptr);
    std::vector<PlayerRef> spawned;
    subscriptions.Add(character[0]->OnSpawned().Subscribe([&](PlayerRef player) { spawned.push_back(player); }));
    ASSERT_TRUE(RunUntil([&] { return spawned.size() == 3; }));
    std::sort(spawned.begin(), spawned.end());
    EXPECT_EQ(spawned, (std::vector<PlayerRef>{peers[0].Ref(), peers[1].Ref(), peers[2].Ref()}));
}

// Starting sends the current values once: the steering peer its item and watch target, the host the
// state, treasure and healing progress, and the animation state from where the host takes it.
TEST_F(CharacterWiringTest, StartingSendsTheCurrentValuesOnceFromThePeerThatOwnsEach) {
    auto character = Spawn(&peers[1], WiringProbeTemplate::Address);
    StartEverywhere(character);
    RunFrames(10);
    auto* host = static_cast<WiringProbeCharacter*>(character[0]);
    auto* bystander = static_cast<WiringProbeCharacter*>(character[2]);
    struct Case {
        const char* call;
        int onHost;
        int onBystander;
    };
    for (const Case& c : {Case{"RPC_C2S_NotifyItemChanged", 1, 0}, Case{"RPC_C2S_NotifyWatchTargetChanged", 1, 0},
                          Case{"RPC_C2S_NotifyAnimationStateChanged", 2, 0}, Case{"RPC_S2C_SynchronizeCharacterState", 1, 1},
                          Case{"RPC_S2C_SetTreasure", 1, 1}, Case{"RPC_S2C_SetHealingTargetProgress", 1, 1},
                          Case{"RPC_S2C_SynchronizeAnimationState", 2, 2}}) {
        EXPECT_EQ(host->Count(c.call), c.onHost) << c.call;
        EXPECT_EQ(bystander->Count(c.call), c.onBystander) << c.call;
    }
}

// The character's own actions leave only from its origin; requests anyone may raise leave from
// every peer that raises them, unless only the steering peer may make the call. A reveal is the
// host's own: its copy runs the same skill.
TEST_F(CharacterWiringTest, EachEventLeavesFromThePeersItsFilterNames) {
    auto character = Spawn(&peers[1], WiringProbeTemplate::Address);
    auto wounded = Spawn(nullptr);
    StartEverywhere(character);
    StartEverywhere(wounded);
    struct Case {
        const char* call;
        std::function<void(CharacterBehaviour&, std::size_t peer)> raise;
        int reachingHost;
    };
    const std::vector<Case> cases{
        {"RPC_C2S_DropItem", [](CharacterBehaviour& b, std::size_t) { b.DropItem("6f1c2a3b-0000-4000-8000-000000000001"); }, 1},
        {"RPC_C2S_CancelUnlocking", [](CharacterBehaviour& b, std::size_t) { b.CancelInGameTask(); }, 1},
        {"RPC_C2S_NotifyWeaponTriggered", [](CharacterBehaviour& b, std::size_t) { b.NotifyWeaponTrigger(Battle::WeaponTriggerParameter{}); }, 1},
        {"RPC_C2S_NotifyStartHealing",
         [&](CharacterBehaviour& b, std::size_t peer) { b.StartHealing(wounded[peer]->CharacterBehaviour()); }, 1},
        {"RPC_C2S_RequestRevealTarget",
         [&](CharacterBehaviour& b, std::size_t peer) { b.RevealTarget(wounded[peer]->CharacterBehaviour(), 2.0f); }, 1},
        {"RPC_C2S_Call", [](CharacterBehaviour& b, std::size_t) { b.Call(); }, 1},
    };
    auto* host = static_cast<WiringProbeCharacter*>(character[0]);
    for (const auto& c : cases) {
        for (std::size_t peer = 0; peer < character.size(); ++peer) c.raise(*character[peer]->CharacterBehaviour(), peer);
        RunFrames(10);
        EXPECT_EQ(host->Count(c.call), c.reachingHost) << c.call;
    }
}

TEST_F(CharacterWiringTest, APossessionRequestTravelsFromItsOriginToTheHostAndNoOtherPeerCanRaiseIt) {
    auto killer = Spawn(&peers[1]);
    auto mob = Spawn(nullptr);
    StartEverywhere(killer);
    StartEverywhere(mob);
    std::vector<CharacterBehaviour*> requested;
    subscriptions.Add(killer[0]->OnRequestPossession().Subscribe([&](CharacterBehaviour* target) { requested.push_back(target); }));

    // The steering client's copy is the origin: its request reaches the host with the host's target.
    ASSERT_TRUE(killer[1]->IsOrigin());
    RequestPossession(killer[1], mob[1]);
    ASSERT_TRUE(RunUntil([&] { return !requested.empty(); }));
    EXPECT_EQ(requested, std::vector<CharacterBehaviour*>{mob[0]->CharacterBehaviour()});

    // A peer that does not steer the killer does not forward its copy's request, and one that sends
    // the call anyway is dropped by the host.
    Platform::Core::LogCapture log;
    RequestPossession(killer[2], mob[2]);
    killer[2]->RPC_C2S_RequestPossession(mob[2]);
    RunFrames(10);
    EXPECT_EQ(requested.size(), 1u);
}

TEST_F(CharacterWiringTest, AHostOriginsPossessionRequestIsTakenInPlace) {
    // The mob is a character without a player: the host is its origin.
    auto mob = Spawn(nullptr);
    auto other = Spawn(nullptr);
    StartEverywhere(mob);
    StartEverywhere(other);
    std::vector<CharacterBehaviour*> requested;
    subscriptions.Add(mob[0]->OnRequestPossession().Subscribe([&](CharacterBehaviour* target) { requested.push_back(target); }));
    ASSERT_TRUE(mob[0]->IsOrigin());
    RequestPossession(mob[0], other[0]);
    EXPECT_EQ(requested, std::vector<CharacterBehaviour*>{other[0]->CharacterBehaviour()});
}

TEST_F(CharacterWiringTest, ATargetBoundStateIsBuiltOnEveryPeerAroundTheHostsTarget) {
    auto healer = Spawn(&peers[1]);
    auto wounded = Spawn(nullptr);
    auto bystander = Spawn(nullptr);
    for (auto* copies : {&healer, &wounded, &bystander}) StartEverywhere(*copies);
    for (auto* copy : healer) {
        copy->CharacterBehaviour()->StateMachine()->SetStateBuilder(
            CharacterStateType::Healing, [](Battle::ICharacterStateContext&, Battle::IContextualActionTarget* target) {
                return std::make_unique<WiringTargetState>(CharacterStateType::Healing, target);
            });
    }
    // The host heals the wounded one; the steering client's sensor has meanwhile moved on to
    // another character, the other client's to nothing.
    healer[0]->CharacterBehaviour()->Sensor()->SetContextualActionTarget(wounded[0]->CharacterBehaviour());
    healer[1]->CharacterBehaviour()->Sensor()->SetContextualActionTarget(bystander[1]->CharacterBehaviour());
    healer[2]->CharacterBehaviour()->Sensor()->SetContextualActionTarget(nullptr);
    healer[0]->CharacterBehaviour()->SetState(CharacterStateType::Healing);

    for (std::size_t i = 1; i < healer.size(); ++i) {
        auto* behaviour = healer[i]->CharacterBehaviour();
        ASSERT_TRUE(RunUntil([&] { return behaviour->StateMachine()->CurrentStateType() == CharacterStateType::Healing; }))
            << "peer " << i;
        auto* state = dynamic_cast<WiringTargetState*>(behaviour->StateMachine()->CurrentState());
        ASSERT_TRUE(state);
        EXPECT_EQ(state->Target(), static_cast<Battle::IContextualActionTarget*>(wounded[i]->CharacterBehaviour())) << "peer " << i;
    }
}

TEST_F(CharacterWiringTest, HostCallsThatArriveBeforeACharacterStartedRunInOrderRightAfterItStarts) {
    auto character = Spawn(nullptr);
    Start(character[0]);
    Start(character[2]);
    RunFrames(3);
    std::vector<std::int32_t> seen;
    subscriptions.Add(character[1]->CharacterBehaviour()->OnActualHpChanged().Subscribe([&](std::int32_t hp) { seen.push_back(hp); }));

    character[0]->RPC_S2C_HpChanged(40);
    character[0]->SetPlayerName("Ann");
    character[0]->RPC_S2C_HpChanged(30);
    RunFrames(10);
    // The set-up call ran at once; the others wait on the peer that has not loaded the character.
    EXPECT_EQ(character[1]->CharacterBehaviour()->PlayerName(), "Ann");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(character[2]->CurrentHp(), 30) << "a peer that has loaded it runs them as they come";

    Start(character[1]);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{40, 30}));
    EXPECT_EQ(character[1]->CurrentHp(), 30);
}

TEST_F(CharacterWiringTest, OnlyTheNewestCallsWaitForACharacterThatTakesLongToLoad) {
    auto character = Spawn(nullptr);
    Start(character[0]);
    RunFrames(3);
    std::vector<std::int32_t> seen;
    subscriptions.Add(character[1]->CharacterBehaviour()->OnActualHpChanged().Subscribe([&](std::int32_t hp) { seen.push_back(hp); }));
    const int sent = static_cast<int>(NetworkCharacter::MaxHeldCalls) + 40;
    Platform::Core::LogCapture log;
    for (int hp = 1; hp <= sent; ++hp) character[0]->RPC_S2C_HpChanged(hp);
    RunFrames(10);
    EXPECT_EQ(log.Count("too many calls before loading"), 2) << "once on each peer that waits";

    Start(character[1]);
    ASSERT_EQ(seen.size(), NetworkCharacter::MaxHeldCalls);
    EXPECT_EQ(seen.front(), 41);
    EXPECT_EQ(seen.back(), sent);
    // What waits for a character that goes before it loads goes with it.
    peers[0].network->Runner()->Despawn(character[0]->Object());
    RunFrames(5);
}

TEST_F(CharacterWiringTest, AFailedLoadIsReportedToTheHostForItsOwnPlayerOnly) {
    auto mob = Spawn(nullptr);
    std::vector<PlayerRef> failed;
    std::vector<PlayerRef> loaded;
    subscriptions.Add(mob[0]->OnLoadFailed().Subscribe([&](PlayerRef player) { failed.push_back(player); }));
    subscriptions.Add(mob[0]->OnLoaded().Subscribe([&](PlayerRef player) { loaded.push_back(player); }));

    auto flow = mob[1]->LoadMobInternal("no-such-mob");
    ASSERT_TRUE(RunUntil([&] { return flow.IsCompleted() && !failed.empty(); }));
    EXPECT_EQ(failed, std::vector<PlayerRef>{peers[1].Ref()});
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(mob[1]->HasStartedCharacter());

    // A peer cannot report another's failure.
    Platform::Core::LogCapture log;
    mob[2]->RPC_C2S_NotifyLoadFailed(peers[1].Ref());
    RunFrames(10);
    EXPECT_EQ(failed.size(), 1u);
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Warning, "RPC_C2S_NotifyLoadFailed"));
}

TEST_F(CharacterWiringTest, TheHostAnnouncesEachHpChangeAndACharacterRisingFromZeroReturnsToDefault) {
    struct Case {
        std::int32_t from;
        std::int32_t to;
        CharacterStateType expected;
    };
    for (const Case& c : {Case{0, 12, CharacterStateType::Default}, Case{5, 12, CharacterStateType::Dead}}) {
        auto character = Spawn(nullptr);
        StartEverywhere(character);
        auto* host = character[0]->CharacterBehaviour();
        host->SetActualHp(c.from);
        host->SetState(CharacterStateType::Dead);
        RunFrames(3);
        host->SetActualHp(c.to);
        EXPECT_EQ(host->StateMachine()->CurrentStateType(), c.expected) << "from " << c.from;
        for (std::size_t i = 1; i < character.size(); ++i) {
            ASSERT_TRUE(RunUntil([&] { return character[i]->CurrentHp() == c.to; })) << "peer " << i;
            EXPECT_EQ(character[i]->CharacterBehaviour()->ActualHp(), c.to);
        }
    }
}

TEST_F(CharacterWiringTest, TargetsAreInTheSameContextUnlessAnotherPeersRunnerHoldsThem) {
    auto character = Spawn(nullptr);
    auto other = Spawn(nullptr);
    StartEverywhere(character);
    auto* behaviour = character[1]->CharacterBehaviour();
    auto* loose = Platform::Core::GameObject::Create("Loose");
    EXPECT_TRUE(behaviour->AreSameContext(loose)) << "no network object";
    EXPECT_TRUE(behaviour->AreSameContext(other[1]->gameObject())) << "this peer's copy";
    EXPECT_FALSE(behaviour->AreSameContext(other[0]->gameObject())) << "the host's copy";
}

}  // namespace
}  // namespace Orvik::Testing
