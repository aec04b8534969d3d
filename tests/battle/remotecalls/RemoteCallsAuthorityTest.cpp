/*
 * Drives client-to-host calls of network characters from different peers of one in-process session
 * and checks which of them the host acts on. A test spawns a character on the host, takes another
 * peer's copy of it through At, sends from that copy and then watches what happens, through an
 * event on the host's copy or through the host-to-all calls a probe has recorded. Peer 0 is the
 * host, peers 1 and 2 are clients, and the player given to Spawn is the controlling one. Delivery
 * between peers takes frames: an expected effect is awaited with RunUntil, while an expected
 * absence is checked after a fixed run of frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "tests/battle/remotecalls/RemoteCallsFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::NetworkCharacter;
using Platform::Core::LogCapture;
using Platform::Core::LogType;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;
using Platform::Reactive::DisposablePtr;
using Platform::Reactive::Unit;
using Platform::Realtime::PlayerRef;

class RemoteCallsAuthorityTest : public RemoteCallsFixture {};

// A client-to-host call that every peer may send, and how often the host has acted on it so far:
// the event it raises there, or the host-to-all call it relays.
struct AuthorityCase {
    const char* name;
    // Given the copy of whichever peer is to be the sender, so one row serves the stranger, the
    // controller and the host alike.
    std::function<void(NetworkCharacter&)> send;
    // Works in two steps: called once with the host's copy it sets up the watch, and the function
    // it returns reads the count as often as needed. It has to be called before the sends, since
    // an event counter counts from its subscription on.
    std::function<std::function<int()>(NetworkCharacter&)> taken;
};

// The count is shared between the handler and the returned function, so it outlives this call. The
// returned function also holds the subscription handle, which ties the handle's lifetime to that
// of the counter.
template <class T>
std::function<int()> AuthorityEvents(const Platform::Reactive::Observable<T>& events) {
    auto count = std::make_shared<int>(0);
    auto subscription = std::make_shared<DisposablePtr>(events.Subscribe([count](const T&) { ++*count; }));
    return [count, subscription] { return *count; };
}

// Recounts the probe's whole record at each read, so calls relayed before this function was called
// are included and callers compare against an earlier reading. The character must be a
// RemoteCallsProbe, as the fixture's templates make it, and must outlive the returned function,
// which holds a plain pointer to it.
std::function<int()> AuthorityRelays(NetworkCharacter& host, std::string relay) {
    auto* probe = dynamic_cast<RemoteCallsProbe*>(&host);
    return [probe, relay] { return static_cast<int>(std::count(probe->relayed.begin(), probe->relayed.end(), relay)); };
}

// The weapon trigger, the cancel, the medical kit and the reveal ask more of the host than the
// sender; their own tests hold them.
std::vector<AuthorityCase> AuthorityCases() {
    // The hit row names no object, so this position is not measured against one.
    const Vector3 v(1, 2, 3);
    // RPC_C2S_NotifyHit has to stay the first row: the test that walks this table looks for the
    // warning about that call, and later warnings about the same sender may be held back. Each row
    // pairs a call with one effect that shows on the host's copy, an event where one is raised and
    // otherwise the name of the relayed call.
    return {
        {"RPC_C2S_NotifyHit", [v](auto& c) { c.RPC_C2S_NotifyHit(nullptr, {}, {}, v, v); },
         [](auto& c) { return AuthorityRelays(c, "RPC_S2C_Hit"); }},
        {"RPC_C2S_NotifyAnimationStateChanged", [](auto& c) { c.RPC_C2S_NotifyAnimationStateChanged("Run"); },
         [](auto& c) { return AuthorityRelays(c, "RPC_S2C_SynchronizeAnimationState"); }},
        {"RPC_C2S_ContextualAction", [](auto& c) { c.RPC_C2S_ContextualAction(); },
         [](auto& c) { return AuthorityEvents(c.OnContextualAction()); }},
        {"RPC_C2S_ActiveSkillAction", [](auto& c) { c.RPC_C2S_ActiveSkillAction(); },
         [](auto& c) { return AuthorityEvents(c.OnActiveSkillAction()); }},
        {"RPC_C2S_DyingSkillAction", [](auto& c) { c.RPC_C2S_DyingSkillAction(); },
         [](auto& c) { return AuthorityEvents(c.OnDyingSkillAction()); }},
        {"RPC_C2S_NotifyStartHealing", [](auto& c) { c.RPC_C2S_NotifyStartHealing(&c); },
         [](auto& c) { return AuthorityRelays(c, "RPC_S2C_StartHealing"); }},
        {"RPC_C2S_DropItem", [](auto& c) { c.DropItem("6f1c2f0e-3a5b-4c1d-9e8f-0a1b2c3d4e5f"); },
         [](auto& c) { return AuthorityEvents(c.OnDropItem()); }},
        {"RPC_C2S_NotifyItemChanged", [](auto& c) { c.RPC_C2S_NotifyItemChanged(Guid{}); },
         [](auto& c) { return AuthorityRelays(c, "RPC_S2C_ChangeItem"); }},
        {"RPC_C2S_NotifyWatchTargetChanged", [](auto& c) { c.RPC_C2S_NotifyWatchTargetChanged(&c); },
         [](auto& c) { return AuthorityRelays(c, "RPC_S2C_ChangeWatchTarget"); }},
        {"RPC_C2S_NotifyKillerFound", [](auto& c) { c.RPC_C2S_NotifyKillerFound(); },
         [](auto& c) { return AuthorityEvents(c.OnKillerFound()); }},
        {"RPC_C2S_RequestReleasePossession", [](auto& c) { c.RPC_C2S_RequestReleasePossession(); },
         [](auto& c) { return AuthorityEvents(c.OnReleasePossession()); }},
        {"RPC_C2S_RequestImmortalTransform", [](auto& c) { c.RPC_C2S_RequestImmortalTransform(); },
         [](auto& c) { return AuthorityEvents(c.OnRequestImmortalTransform()); }},
        {"RPC_C2S_RequestReleaseImmortalTransform", [](auto& c) { c.RPC_C2S_RequestReleaseImmortalTransform(); },
         [](auto& c) { return AuthorityEvents(c.OnRequestReleaseImmortalTransform()); }},
        {"RPC_C2S_RequestMimicTransform", [](auto& c) { c.RPC_C2S_RequestMimicTransform(); },
         [](auto& c) { return AuthorityEvents(c.OnRequestMimicTransform()); }},
        {"RPC_C2S_RequestOffensive", [](auto& c) { c.RPC_C2S_RequestOffensive(); },
         [](auto& c) { return AuthorityEvents(c.OnRequestOffensive()); }},
        {"RPC_C2S_RequestReleaseMimicTransform", [](auto& c) { c.RPC_C2S_RequestReleaseMimicTransform(); },
         [](auto& c) { return AuthorityEvents(c.OnRequestReleaseMimicTransform()); }},
        {"RPC_C2S_RequestSensing", [](auto& c) { c.RPC_C2S_RequestSensing(); },
         [](auto& c) { return AuthorityEvents(c.OnInvokeSensing()); }},
        {"RPC_C2S_PlayVoice", [](auto& c) { c.RPC_C2S_PlayVoice(Sound::VoiceId::Heal); },
         [](auto& c) { return AuthorityRelays(c, "RPC_S2C_PlayVoice"); }},
        {"RPC_C2S_SpawnEffectVolume", [v](auto& c) { c.RPC_C2S_SpawnEffectVolume("volume", v, Quaternion::identity()); },
         [](auto& c) { return AuthorityEvents(c.OnSpawnEffectVolume()); }},
        {"RPC_C2S_SpawnMob", [v](auto& c) { c.RPC_C2S_SpawnMob("mob", v, 2.0f); },
         [](auto& c) { return AuthorityEvents(c.OnSpawnMob()); }},
        {"RPC_C2S_RequestApproachingCandidate", [](auto& c) { c.RPC_C2S_RequestApproachingCandidate(&c); },
         [](auto& c) { return AuthorityRelays(c, "RPC_S2C_RequestApproachingCandidate"); }},
        {"RPC_C2S_GiveUpApproachingCandidate", [](auto& c) { c.RPC_C2S_GiveUpApproachingCandidate(); },
         [](auto& c) { return AuthorityRelays(c, "RPC_S2C_GiveUpApproachingCandidate"); }},
    };
}

TEST_F(RemoteCallsAuthorityTest, TheHostTakesARequestOnlyFromTheControllingPeerOrFromItself) {
    auto* host = Spawn(SurvivorAddress, PlayerOf(1));
    // Full power and a copied target, so that the two transformation requests are not refused.
    host->CharacterBehaviour()->AddImmortalPower(1 << 20);
    host->CharacterBehaviour()->ReplicateMimicTarget(
        CharacterWithSkin(CharacterId(Guid::Parse("11111111-2222-3333-4444-555555555555")), CharacterSkinId()));
    // Opened before the first send, because the warning checked at the end comes from the first
    // row.
    LogCapture log;
    for (const auto& c : AuthorityCases()) {
        SCOPED_TRACE(c.name);
        auto taken = c.taken(*host);
        // Relay counters include earlier calls, so the row is judged by differences: from a
        // reading of 0, the stranger leaves 0, the controller makes it 1 and the host's own call
        // makes it 2.
        const int before = taken();
        c.send(*At(2, host));
        // A refused call gives nothing to wait for, so the frames give it time to reach the host
        // before the count is read.
        RunFrames(6);
        EXPECT_EQ(taken(), before);
        c.send(*At(1, host));
        EXPECT_TRUE(RunUntil([&] { return taken() == before + 1; }));
        // Raised on the host's own copy it runs there at once.
        c.send(*host);
        // No frames are run before this check, so a host call that was merely queued would fail
        // it.
        EXPECT_EQ(taken(), before + 2);
    }
    // The warnings about one sender are limited to a line a second: the first is written.
    EXPECT_TRUE(log.Contains(LogType::Warning, ".RPC_C2S_NotifyHit from " + PlayerOf(2).ToString()));
}

// Every peer's copy asks for a character's voices (a skill announced everywhere asks on each); only
// the controller's and the host's copies send the request, so the host has nothing to drop.
TEST_F(RemoteCallsAuthorityTest, OnlyTheControllerAndTheHostAskForACharactersVoice) {
    auto* host = Spawn(SurvivorAddress, PlayerOf(1));
    auto relays = AuthorityRelays(*host, "RPC_S2C_PlayVoice");
    LogCapture log;
    // Goes through PlayVoice rather than the remote call itself: the choice not to send is made on
    // the asking copy, before the host is involved.
    At(2, host)->PlayVoice(Sound::VoiceId::Skill);
    RunFrames(6);
    EXPECT_EQ(relays(), 0);
    At(1, host)->PlayVoice(Sound::VoiceId::Skill);
    EXPECT_TRUE(RunUntil([&] { return relays() == 1; }));
    host->PlayVoice(Sound::VoiceId::Skill);
    EXPECT_EQ(relays(), 2);
    // A count of 0 alone would also fit a request that the host refused. The missing warning tells
    // the two apart.
    EXPECT_FALSE(log.Contains(LogType::Warning, "RPC_C2S_PlayVoice")) << "nothing was dropped";
}

// A breakable stage object with hit points, on a network object of its own.
class AuthorityCrate : public Platform::Core::Behaviour, public Battle::IDamageReceiver {
public:
    static constexpr const char* Address = "Test/RemoteCalls/Crate.prefab";
    AuthorityCrate() = default;
    // Only the Behaviour part is copied. hp takes its initializer again, so a copy starts with 100
    // hit points whatever the source has left.
    AuthorityCrate(const AuthorityCrate& other) : Behaviour(other) {}
    std::int32_t hp = 100;
    void TakeGhostDamage(std::int32_t) override {}
    // Returns what is left after the damage, not the damage dealt. There is no floor: 120 taken
    // from 100 gives -20.
    std::int32_t TakeActualDamage(std::int32_t value) override { return hp -= value; }
    void TakeTimeUpDamage(std::int32_t) override {}
    std::int32_t ActualHp() const override { return hp; }
    void Attacked(Battle::CharacterBehaviour*) override {}
    // Accepts any attacker, so the crate itself is no reason for a refusal in the attack test.
    bool IsDamageReceivable(const Battle::CharacterBehaviour*) const override { return true; }
    Platform::Core::Transform* DamageReceiverTransform() const override { return transform(); }
    Platform::Core::GameObject* DamageReceiverObject() const override { return gameObject(); }
};

TEST_F(RemoteCallsAuthorityTest, AnAttackIsTakenFromTheAttackersPeerWithTheDamageAndFatalFlag) {
    // The network object carries the same address under which the template is registered, which
    // ties the copies on the clients to this template.
    Platform::Assets::TemplateRegistry::Register(AuthorityCrate::Address, [] {
        auto root = Platform::Core::GameObject::CreateTemplate("Crate");
        root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(AuthorityCrate::Address);
        root->AddComponent<AuthorityCrate>();
        return root;
    });
    auto* killer = Spawn(KillerAddress, PlayerOf(1));
    auto* crate = peers[0].runner->Spawn(Platform::Assets::TemplateRegistry::Find(AuthorityCrate::Address)()
                                             ->GetComponent<Platform::Realtime::NetworkObject>(),
                                         Vector3(), Quaternion::identity());
    // The sends below pass each client's own copy of the crate, so both clients must have one
    // first.
    ASSERT_TRUE(RunUntil([&] { return peers[1].runner->FindObject(crate->Id()) && peers[2].runner->FindObject(crate->Id()); }));
    // Set on the host's copy only. The last step clears it there and the same client's attack is
    // then dropped, so the host's state decides.
    killer->CharacterBehaviour()->IsOffensive = true;
    std::vector<NetworkCharacter::AttackEvent> attacks;
    auto subscription = killer->OnAttack().Subscribe([&](const NetworkCharacter::AttackEvent& e) { attacks.push_back(e); });
    auto crateAt = [&](int peer) { return peers[peer].runner->FindObject(crate->Id()); };

    // Client 2 does not control the killer. Its 500 appears in no other call, so it would be
    // recognisable among the recorded amounts.
    At(2, killer)->RPC_C2S_Attack(crateAt(2), 500);
    // A negative damage would heal the target.
    At(1, killer)->RPC_C2S_Attack(crateAt(1), -5);
    At(1, killer)->RPC_C2S_Attack(crateAt(1), 60);
    At(1, killer)->RPC_C2S_Attack(crateAt(1), 100);
    // Four attacks are sent and two are expected. The extra frames after this wait let a wrongly
    // accepted one arrive late, which is why the size is checked again.
    ASSERT_TRUE(RunUntil([&] { return attacks.size() == 2; }));
    RunFrames(6);
    ASSERT_EQ(attacks.size(), 2u);
    // The client passed its own copy of the crate, and the event names the host's component: the
    // reference is resolved to the receiving peer's object.
    EXPECT_EQ(std::get<0>(attacks[0]), crate->GetComponent<AuthorityCrate>());
    EXPECT_EQ(std::get<1>(attacks[0]), 60);
    // 60 is less than the crate's 100 hit points.
    EXPECT_FALSE(std::get<2>(attacks[0]));
    // Fatal once the damage reaches the hit points.
    EXPECT_EQ(std::get<1>(attacks[1]), 100);
    EXPECT_TRUE(std::get<2>(attacks[1]));

    // One that the attacker may not make is dropped.
    killer->CharacterBehaviour()->IsOffensive = false;
    // The sender and the amount are acceptable here, which leaves the cleared IsOffensive as the
    // only reason to drop it.
    At(1, killer)->RPC_C2S_Attack(crateAt(1), 5);
    RunFrames(6);
    EXPECT_EQ(attacks.size(), 2u);
    // The handler writes to a vector local to this test, while the killer lives on until the
    // session is torn down.
    subscription->Dispose();
    Platform::Assets::TemplateRegistry::Unregister(AuthorityCrate::Address);
}

// Every peer places a relayed hit effect: on an object the host relays only points near it (the
// wire carries floats as clamped fixed point, so an infinite one arrives far off).
TEST_F(RemoteCallsAuthorityTest, AHitEffectOnAnObjectIsRelayedOnlyNearIt) {
    auto* killer = Spawn(KillerAddress, PlayerOf(1));
    auto* survivor = Spawn(SurvivorAddress, PlayerOf(2));
    RunFrames(6);
    const float inf = std::numeric_limits<float>::infinity();
    struct HitCase {
        const char* name;
        // Whether the hit names the survivor's object. Without one there is no distance to hold it
        // to, so the stage row is relayed from (250, 0, -400).
        bool onObject;
        Vector3 position;
        bool relayed;
    };
    // The two refused rows differ in kind: 1e5 is finite but far away, and infinity has to be
    // refused after the wire has turned it into some finite value.
    const std::vector<HitCase> cases{
        {"on the body", true, Vector3(0, 1, 0.3f), true},
        {"on the stage", false, Vector3(250, 0, -400), true},
        {"far off its object", true, Vector3(0, 1, 1e5f), false},
        {"infinitely off its object", true, Vector3(inf, 1, 0), false},
    };
    auto relays = AuthorityRelays(*killer, "RPC_S2C_Hit");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = relays();
        // Sent by the killer's own controller in every row, so the sender is acceptable each time
        // and only the position decides.
        At(1, killer)->RPC_C2S_NotifyHit(c.onObject ? At(1, survivor)->Object() : nullptr, {}, {}, c.position, Vector3::up());
        if (c.relayed) {
            EXPECT_TRUE(RunUntil([&] { return relays() == before + 1; }));
        } else {
            RunFrames(6);
            EXPECT_EQ(relays(), before);
        }
    }
}

TEST_F(RemoteCallsAuthorityTest, SpawnAndLoadReportsCountOnlyForTheSendersOwnPlayer) {
    struct ReportCase {
        const char* name;
        std::function<void(NetworkCharacter&, PlayerRef)> send;
        std::function<Platform::Reactive::Observable<PlayerRef>(NetworkCharacter&)> reports;
    };
    const std::vector<ReportCase> cases{
        {"RPC_C2S_NotifySpawned", [](auto& c, PlayerRef p) { c.RPC_C2S_NotifySpawned(p); },
         [](auto& c) { return c.OnSpawned(); }},
        {"RPC_C2S_NotifyLoaded", [](auto& c, PlayerRef p) { c.RPC_C2S_NotifyLoaded(p); }, [](auto& c) { return c.OnLoaded(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Spawned without a controlling player, so these reports are judged by whose player they
        // name and not by who controls the character. A fresh character for each row keeps the
        // counts apart.
        auto* mob = Spawn(SurvivorAddress);
        RunFrames(10);
        std::vector<PlayerRef> reported;
        auto subscription = c.reports(*mob).Subscribe([&](PlayerRef p) { reported.push_back(p); });
        auto countOf = [&](PlayerRef p) { return std::count(reported.begin(), reported.end(), p); };
        // Read after subscribing, so the checks below hold whatever the subscription has already
        // delivered.
        auto before = std::vector<long>{countOf(PlayerOf(0)), countOf(PlayerOf(1)), countOf(PlayerOf(2))};
        LogCapture log;
        // Client 2 reports for the host and for client 1, then for itself.
        c.send(*At(2, mob), PlayerOf(0));
        c.send(*At(2, mob), PlayerOf(1));
        // The acceptable report goes last. Waiting for it, and then for a few frames more, gives
        // the two refused ones time to show up.
        c.send(*At(2, mob), PlayerOf(2));
        ASSERT_TRUE(RunUntil([&] { return countOf(PlayerOf(2)) == before[2] + 1; }));
        RunFrames(6);
        EXPECT_EQ(countOf(PlayerOf(0)), before[0]);
        EXPECT_EQ(countOf(PlayerOf(1)), before[1]);
        // Checked for the first row only: warnings about one sender are limited in time, so the
        // second row's may not be written.
        if (&c == &cases.front()) EXPECT_TRUE(log.Contains(LogType::Warning, ".RPC_C2S_NotifySpawned from"));
        // The host reports for itself in place.
        c.send(*mob, PlayerOf(0));
        EXPECT_EQ(countOf(PlayerOf(0)), before[0] + 1);
    }
}

TEST_F(RemoteCallsAuthorityTest, ControllerOnlyCallsAreRefusedForABotAndTakenFromItsPlayer) {
    const Guid character = Guid::Parse("11111111-2222-3333-4444-555555555555");
    const Guid skin = Guid::Parse("66666666-7777-8888-9999-000000000000");
    const std::vector<std::pair<const char*, std::function<void(NetworkCharacter&)>>> cases{
        {"RPC_C2S_CopyMimicTarget", [&](auto& c) { c.RPC_C2S_CopyMimicTarget(character, skin); }},
        {"RPC_C2S_Call", [](auto& c) { c.RPC_C2S_Call(); }},
        {"RPC_C2S_RequestEmergency", [](auto& c) { c.RPC_C2S_RequestEmergency(&c, Battle::EmergencyCheckResult::None); }},
        {"RPC_C2S_SpawnDynamicObstacle",
         [](auto& c) { c.RPC_C2S_SpawnDynamicObstacle("Assets/Obstacle.prefab", {}, Quaternion::identity()); }},
    };
    auto* bot = Spawn(KillerAddress);
    // Set on the host's copy alone. Client 1's copy must refuse as well, although no flag is set
    // on it here.
    bot->SetBot(true);
    for (const auto& [name, send] : cases) {
        SCOPED_TRACE(name);
        LogCapture log;
        send(*bot);
        send(*At(1, bot));
        // One line from the host's copy and one from client 1's. Both are written as the call is
        // made, before any frame runs, so the refusal happens at the sender.
        EXPECT_EQ(log.Count(std::string(".") + name + " was not sent"), 2);
    }
    RunFrames(6);
    EXPECT_FALSE(BehaviourAt(2, bot)->HasMimicTarget());

    // From its player the call reaches the host, which copies no look that no survivor near the
    // killer wears.
    auto* killer = Spawn(KillerAddress, PlayerOf(1));
    At(1, killer)->RPC_C2S_CopyMimicTarget(character, skin);
    RunFrames(6);
    for (int peer = 0; peer < 3; ++peer) EXPECT_FALSE(BehaviourAt(peer, killer)->HasMimicTarget());
}

// A reveal comes from a skill effect, which runs on the host's copy as well: the host takes its
// own, with the effect's time, and no peer's, whatever time it names.
TEST_F(RemoteCallsAuthorityTest, OnlyTheHostsOwnCopyReveals) {
    auto* killer = Spawn(KillerAddress, PlayerOf(1));
    auto* survivor = Spawn(SurvivorAddress, PlayerOf(2));
    // Counts on client 2 what the host sent out, over both characters, since the attempts below
    // are made through either of them.
    auto relays = [&] {
        const auto& relayed = static_cast<RemoteCallsProbe*>(At(2, survivor))->relayed;
        const auto& onKiller = static_cast<RemoteCallsProbe*>(At(2, killer))->relayed;
        return std::count(relayed.begin(), relayed.end(), "RPC_S2C_RevealTarget") +
               std::count(onKiller.begin(), onKiller.end(), "RPC_S2C_RevealTarget");
    };
    LogCapture log;
    // 2.0 is the same time that the host's own reveal uses further down, so its refusal here shows
    // that the sender matters and not just an absurd value.
    for (float time : {std::numeric_limits<float>::infinity(), std::nanf(""), 1e9f, 2.0f}) {
        // Each client uses the character it controls and its own copies as arguments, so even a
        // controlling peer is refused.
        At(2, survivor)->RPC_C2S_RequestRevealTarget(At(2, killer), time);
        At(1, killer)->RPC_C2S_RequestRevealTarget(At(1, survivor), time);
    }
    // The killer's client raises its copy's reveal: the host's copy raises its own.
    BehaviourAt(1, killer)->RevealTarget(BehaviourAt(1, survivor), 2.0f);
    RunFrames(10);
    EXPECT_EQ(relays(), 0);
    EXPECT_TRUE(log.Contains(LogType::Warning, ".RPC_C2S_RequestRevealTarget from " + PlayerOf(2).ToString()));

    killer->CharacterBehaviour()->RevealTarget(survivor->CharacterBehaviour(), 2.0f);
    EXPECT_TRUE(RunUntil([&] { return relays() == 1; }));
}

TEST_F(RemoteCallsAuthorityTest, TheHostTakesOneSensingPerCooldownOfTheKillersSensingSkill) {
    auto* killer = Spawn(KillerAddress, PlayerOf(1));
    auto* body = dynamic_cast<Battle::KillerCharacterBody*>(killer->CharacterBehaviour()->Body());
    ASSERT_NE(body, nullptr);
    // Set on the host's copy only, so it is the host's cooldown that limits the requests.
    body->SensingSkill().sensingCooldownTime = 1.0f;
    int sensed = 0;
    auto subscription = killer->OnInvokeSensing().Subscribe([&](Unit) { ++sensed; });

    At(1, killer)->RPC_C2S_RequestSensing();
    At(1, killer)->RPC_C2S_RequestSensing();
    ASSERT_TRUE(RunUntil([&] { return sensed == 1; }));
    RunFrames(30);  // half a second
    // Falls about half a second into the one-second cooldown and must be dropped.
    At(1, killer)->RPC_C2S_RequestSensing();
    RunFrames(10);
    EXPECT_EQ(sensed, 1);
    RunFrames(30);
    // About 70 frames after the first sensing, past the 60 of the cooldown, but only about 40
    // after the dropped request. It is taken only if a dropped request does not restart the
    // cooldown.
    At(1, killer)->RPC_C2S_RequestSensing();
    EXPECT_TRUE(RunUntil([&] { return sensed == 2; }));
}

}  // namespace
}  // namespace Orvik::Testing
