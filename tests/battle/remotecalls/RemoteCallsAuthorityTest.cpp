#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

// A client-to-host call that every peer may send, and the host event it raises.
struct AuthorityCase {
    const char* name;
    std::function<void(NetworkCharacter&)> send;
    std::function<DisposablePtr(NetworkCharacter&, std::function<void()>)> watch;
};

template <class T>
DisposablePtr AuthorityCount(const Platform::Reactive::Observable<T>& events, std::function<void()> count) {
    return events.Subscribe([count](const T&) { count(); });
}

std::vector<AuthorityCase> AuthorityCases() {
    return {
        {"RPC_C2S_ContextualAction", [](auto& c) { c.RPC_C2S_ContextualAction(); },
         [](auto& c, auto n) { return AuthorityCount(c.OnContextualAction(), n); }},
        {"RPC_C2S_ActiveSkillAction", [](auto& c) { c.RPC_C2S_ActiveSkillAction(); },
         [](auto& c, auto n) { return AuthorityCount(c.OnActiveSkillAction(), n); }},
        {"RPC_C2S_DyingSkillAction", [](auto& c) { c.RPC_C2S_DyingSkillAction(); },
         [](auto& c, auto n) { return AuthorityCount(c.OnDyingSkillAction(), n); }},
        {"RPC_C2S_DropItem", [](auto& c) { c.DropItem("6f1c2f0e-3a5b-4c1d-9e8f-0a1b2c3d4e5f"); },
         [](auto& c, auto n) { return AuthorityCount(c.OnDropItem(), n); }},
        {"RPC_C2S_NotifyKillerFound", [](auto& c) { c.RPC_C2S_NotifyKillerFound(); },
         [](auto& c, auto n) { return AuthorityCount(c.OnKillerFound(), n); }},
        {"RPC_C2S_RequestReleasePossession", [](auto& c) { c.RPC_C2S_RequestReleasePossession(); },
         [](auto& c, auto n) { return AuthorityCount(c.OnReleasePossession(), n); }},
        {"RPC_C2S_RequestReleaseImmortalTransform", [](auto& c) { c.RPC_C2S_RequestReleaseImmortalTransform(); },
         [](auto& c, auto n) { return AuthorityCount(c.OnRequestReleaseImmortalTransform(), n); }},
        {"RPC_C2S_RequestOffensive", [](auto& c) { c.RPC_C2S_RequestOffensive(); },
         [](auto& c, auto n) { return AuthorityCount(c.OnRequestOffensive(), n); }},
        {"RPC_C2S_RequestReleaseMimicTransform", [](auto& c) { c.RPC_C2S_RequestReleaseMimicTransform(); },
         [](auto& c, auto n) { return AuthorityCount(c.OnRequestReleaseMimicTransform(), n); }},
        {"RPC_C2S_RequestSensing", [](auto& c) { c.RPC_C2S_RequestSensing(); },
         [](auto& c, auto n) { return AuthorityCount(c.OnInvokeSensing(), n); }},
        {"RPC_C2S_SpawnEffectVolume",
         [](auto& c) { c.RPC_C2S_SpawnEffectVolume("volume", Vector3(1, 2, 3), Quaternion::identity()); },
         [](auto& c, auto n) { return AuthorityCount(c.OnSpawnEffectVolume(), n); }},
        {"RPC_C2S_SpawnMob", [](auto& c) { c.RPC_C2S_SpawnMob("mob", Vector3(1, 2, 3), 2.0f); },
         [](auto& c, auto n) { return AuthorityCount(c.OnSpawnMob(), n); }},
    };
}

TEST_F(RemoteCallsAuthorityTest, TheHostTakesARequestOnlyFromTheControllingPeerOrFromItself) {
    auto* host = Spawn(SurvivorAddress, PlayerOf(1));
    LogCapture log;
    for (const auto& c : AuthorityCases()) {
        SCOPED_TRACE(c.name);
        int taken = 0;
        auto subscription = c.watch(*host, [&] { ++taken; });
        c.send(*At(2, host));
        RunFrames(6);
        EXPECT_EQ(taken, 0);
        c.send(*At(1, host));
        EXPECT_TRUE(RunUntil([&] { return taken == 1; }));
        // Raised on the host's own copy it runs there at once.
        c.send(*host);
        EXPECT_EQ(taken, 2);
        subscription->Dispose();
    }
    // The warnings about one sender are limited to a line a second: the first is written.
    EXPECT_TRUE(log.Contains(LogType::Warning, "Dropped NetworkCharacter.RPC_C2S_ContextualAction from"));
}

// A breakable stage object with hit points, on a network object of its own.
class AuthorityCrate : public Platform::Core::Behaviour, public Battle::IDamageReceiver {
public:
    static constexpr const char* Address = "Test/RemoteCalls/Crate.prefab";
    AuthorityCrate() = default;
    AuthorityCrate(const AuthorityCrate& other) : Behaviour(other) {}
    std::int32_t hp = 100;
    void TakeGhostDamage(std::int32_t) override {}
    std::int32_t TakeActualDamage(std::int32_t value) override { return hp -= value; }
    void TakeTimeUpDamage(std::int32_t) override {}
    std::int32_t ActualHp() const override { return hp; }
    void Attacked(Battle::CharacterBehaviour*) override {}
    bool IsDamageReceivable(const Battle::CharacterBehaviour*) const override { return true; }
    Platform::Core::Transform* DamageReceiverTransform() const override { return transform(); }
    Platform::Core::GameObject* DamageReceiverObject() const override { return gameObject(); }
};

TEST_F(RemoteCallsAuthorityTest, AnAttackIsTakenFromTheAttackersPeerWithTheDamageAndFatalFlag) {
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
    ASSERT_TRUE(RunUntil([&] { return peers[1].runner->FindObject(crate->Id()) && peers[2].runner->FindObject(crate->Id()); }));
    killer->CharacterBehaviour()->IsOffensive = true;
    std::vector<NetworkCharacter::AttackEvent> attacks;
    auto subscription = killer->OnAttack().Subscribe([&](const NetworkCharacter::AttackEvent& e) { attacks.push_back(e); });
    auto crateAt = [&](int peer) { return peers[peer].runner->FindObject(crate->Id()); };

    At(2, killer)->RPC_C2S_Attack(crateAt(2), 500);
    // A negative damage would heal the target.
    At(1, killer)->RPC_C2S_Attack(crateAt(1), -5);
    At(1, killer)->RPC_C2S_Attack(crateAt(1), 60);
    At(1, killer)->RPC_C2S_Attack(crateAt(1), 100);
    ASSERT_TRUE(RunUntil([&] { return attacks.size() == 2; }));
    RunFrames(6);
    ASSERT_EQ(attacks.size(), 2u);
    EXPECT_EQ(std::get<0>(attacks[0]), crate->GetComponent<AuthorityCrate>());
    EXPECT_EQ(std::get<1>(attacks[0]), 60);
    EXPECT_FALSE(std::get<2>(attacks[0]));
    // Fatal once the damage reaches the hit points.
    EXPECT_EQ(std::get<1>(attacks[1]), 100);
    EXPECT_TRUE(std::get<2>(attacks[1]));

    // One that the attacker may not make is dropped.
    killer->CharacterBehaviour()->IsOffensive = false;
    At(1, killer)->RPC_C2S_Attack(crateAt(1), 5);
    RunFrames(6);
    EXPECT_EQ(attacks.size(), 2u);
    subscription->Dispose();
    Platform::Assets::TemplateRegistry::Unregister(AuthorityCrate::Address);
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
        auto* mob = Spawn(SurvivorAddress);
        RunFrames(10);
        std::vector<PlayerRef> reported;
        auto subscription = c.reports(*mob).Subscribe([&](PlayerRef p) { reported.push_back(p); });
        auto countOf = [&](PlayerRef p) { return std::count(reported.begin(), reported.end(), p); };
        auto before = std::vector<long>{countOf(PlayerOf(0)), countOf(PlayerOf(1)), countOf(PlayerOf(2))};
        LogCapture log;
        // Client 2 reports for the host and for client 1, then for itself.
        c.send(*At(2, mob), PlayerOf(0));
        c.send(*At(2, mob), PlayerOf(1));
        c.send(*At(2, mob), PlayerOf(2));
        ASSERT_TRUE(RunUntil([&] { return countOf(PlayerOf(2)) == before[2] + 1; }));
        RunFrames(6);
        EXPECT_EQ(countOf(PlayerOf(0)), before[0]);
        EXPECT_EQ(countOf(PlayerOf(1)), before[1]);
        if (&c == &cases.front()) EXPECT_TRUE(log.Contains(LogType::Warning, "Dropped NetworkCharacter.RPC_C2S_NotifySpawned from"));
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
    };
    auto* bot = Spawn(KillerAddress);
    bot->SetBot(true);
    for (const auto& [name, send] : cases) {
        SCOPED_TRACE(name);
        LogCapture log;
        send(*bot);
        send(*At(1, bot));
        EXPECT_EQ(log.Count(std::string("NetworkCharacter.") + name + " was not sent"), 2);
    }
    RunFrames(6);
    EXPECT_FALSE(BehaviourAt(2, bot)->HasMimicTarget());

    auto* killer = Spawn(KillerAddress, PlayerOf(1));
    At(1, killer)->RPC_C2S_CopyMimicTarget(character, skin);
    ASSERT_TRUE(RunUntil([&] { return BehaviourAt(2, killer)->HasMimicTarget(); }));
    for (int peer = 0; peer < 3; ++peer) EXPECT_EQ(BehaviourAt(peer, killer)->MimicTarget().CharacterId().Guid(), character);
}

TEST_F(RemoteCallsAuthorityTest, TheHostTakesOneSensingPerCooldownOfTheKillersSensingSkill) {
    auto* killer = Spawn(KillerAddress, PlayerOf(1));
    auto* body = dynamic_cast<Battle::KillerCharacterBody*>(killer->CharacterBehaviour()->Body());
    ASSERT_NE(body, nullptr);
    body->SensingSkill().sensingCooldownTime = 1.0f;
    int sensed = 0;
    auto subscription = killer->OnInvokeSensing().Subscribe([&](Unit) { ++sensed; });

    At(1, killer)->RPC_C2S_RequestSensing();
    At(1, killer)->RPC_C2S_RequestSensing();
    ASSERT_TRUE(RunUntil([&] { return sensed == 1; }));
    RunFrames(30);  // half a second
    At(1, killer)->RPC_C2S_RequestSensing();
    RunFrames(10);
    EXPECT_EQ(sensed, 1);
    RunFrames(30);
    At(1, killer)->RPC_C2S_RequestSensing();
    EXPECT_TRUE(RunUntil([&] { return sensed == 2; }));
}

}  // namespace
}  // namespace Orvik::Testing
