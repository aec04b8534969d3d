#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/realtime/NetworkRunner.h"
#include "platform/realtime/NetworkWriter.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/OrvikNetwork.h"
#include "tests/network/BattleCharacters.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterMovement;
using Battle::NetworkCharacter;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

bool NetCharNear(const Vector3& a, const Vector3& b, float within = 0.001f) { return (a - b).magnitude() <= within; }

// One character's copies: the host's, then the first and the second client's.
struct NetCharCopies {
    std::array<NetworkCharacter*, 3> on{};
    NetworkCharacter* Host() const { return on[0]; }
    Battle::CharacterBehaviour* Behaviour(int peer) const { return on[peer]->CharacterBehaviour(); }
};

// A host and two clients in one engine; the host spawns test characters. The second client's
// network is the process's current one, so only a character it steers is under local control (and
// gets the session's input polls).
class NetworkCharacterTest : public NetworkFixture {
protected:
    void SetUp() override {
        Platform::Assets::TemplateRegistry::Register(TestCharacter::Address, TestCharacter::Template);
        NetworkFixture::SetUp();
        peers = StartRoom("room-network-character", 2);
    }
    void TearDown() override {
        NetworkFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(TestCharacter::Address);
    }

    // Spawned on the host and present on both clients; `steeredBy` (a peer index) gets input
    // authority; `initialised` marks every copy loaded and started.
    NetCharCopies Spawn(bool bot, std::optional<int> steeredBy, bool initialised) {
        NetCharCopies copies;
        auto original = Platform::Assets::TemplateRegistry::Find(TestCharacter::Address)();
        auto* object = peers[0].network->Runner()->Spawn(original->GetComponent<Platform::Realtime::NetworkObject>(), {}, {});
        copies.on[0] = object->GetComponent<NetworkCharacter>();
        auto id = object->Id();
        EXPECT_TRUE(RunUntil([&] {
            for (int peer = 1; peer < 3; ++peer) {
                auto* found = peers[peer].network->Runner()->FindObject(id);
                copies.on[peer] = found ? found->GetComponent<NetworkCharacter>() : nullptr;
                if (!copies.on[peer] || !copies.on[peer]->HasStarted()) return false;
            }
            return true;
        }));
        if (steeredBy) {
            peers[0].PlayerOf(peers[*steeredBy])->AttachMainCharacter(object);
            EXPECT_TRUE(RunUntil([&] { return copies.on[*steeredBy]->HasInputAuthority(); }));
        }
        // After the control assignment, which makes a steered character no bot.
        copies.Host()->IsBot = bot;
        // As a load flow ends on every peer.
        if (initialised)
            for (auto* copy : copies.on) {
                copy->CharacterBehaviour()->SetInitialized(true);
                copy->StartCharacter();
            }
        RunFrames(2);
        return copies;
    }

    std::vector<MatchPeer> peers;
};

// The block's order and size are what every peer's build reads; a reordered or resized property
// breaks the match between builds.
TEST_F(NetworkCharacterTest, TheReplicatedBlockIsEighteenWordsInItsOrder) {
    auto* object = Platform::Core::GameObject::Create("Character");
    auto* face = object->AddComponent<NetworkCharacter>();
    const std::vector<std::pair<std::string, std::size_t>> expected{
        {"Velocity", 3}, {"Grounded", 1},     {"Position", 3},      {"Rotation", 4}, {"FocusPosition", 3},
        {"AimIKEnabled", 1}, {"ImmortalPower", 1}, {"Movement", 1}, {"IsBot", 1}};
    const auto& properties = face->NetworkedProperties();
    ASSERT_EQ(properties.size(), expected.size());
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < properties.size(); ++i) {
        Platform::Realtime::NetworkWriter writer;
        properties[i]->WriteValue(writer);
        EXPECT_EQ(properties[i]->Name(), expected[i].first);
        EXPECT_EQ(writer.Bytes().size(), expected[i].second * 4) << expected[i].first;
        EXPECT_TRUE(properties[i]->FixedWords()) << expected[i].first;
        bytes += writer.Bytes().size();
    }
    EXPECT_EQ(bytes, 72u);
}

// Before loading, only the position travels, and the other peers stand the character exactly there.
TEST_F(NetworkCharacterTest, BeforeLoadingTheHostPublishesOnlyThePositionAndOthersStandThere) {
    auto copies = Spawn(true, std::nullopt, false);
    copies.Host()->transform()->SetPositionAndRotation({5.0f, 1.0f, -2.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    ASSERT_TRUE(RunUntil([&] { return NetCharNear(copies.on[1]->transform()->position(), {5.0f, 1.0f, -2.0f}); }));
    RunFrames(2);
    for (auto* copy : copies.on) {
        EXPECT_TRUE(NetCharNear(copy->transform()->position(), {5.0f, 1.0f, -2.0f}));
        EXPECT_EQ(copy->Rotation.Get(), Quaternion::identity()) << "no other word is written before loading";
        EXPECT_FALSE(copy->IsOrigin());
    }
}

// A bot is simulated on the host: the host's copy stays as the host moved it, the proxies glide.
TEST_F(NetworkCharacterTest, ProxiesGlideTowardsTheHostsPoseAndSettleWithinAThousandth) {
    auto copies = Spawn(true, std::nullopt, true);
    ASSERT_TRUE(copies.Host()->IsOrigin());
    copies.Host()->transform()->SetPosition({4.0f, 0.0f, 0.0f});
    // The first tick that sees the new position moves a proxy only part of the way.
    ASSERT_TRUE(RunUntil([&] { return copies.on[1]->transform()->position().x > 0.0f; }));
    float first = copies.on[1]->transform()->position().x;
    EXPECT_GT(first, 0.5f);
    EXPECT_LT(first, 2.0f);
    RunFrames(60);
    for (int peer = 1; peer < 3; ++peer) {
        EXPECT_TRUE(NetCharNear(copies.on[peer]->transform()->position(), {4.0f, 0.0f, 0.0f})) << peer;
        EXPECT_FALSE(copies.on[peer]->IsOrigin());
    }
    EXPECT_EQ(copies.Host()->transform()->position(), Vector3(4.0f, 0.0f, 0.0f));
    EXPECT_TRUE(NetCharNear(copies.Host()->Position.Get(), {4.0f, 0.0f, 0.0f}));
}

// The host follows a steering client exactly while it moves within its reach and takes a fall at
// the fall speed; a report 10 units away after one tick is approached at the character's own pace.
TEST_F(NetworkCharacterTest, TheHostApproachesAReportedLeapAtTheCharactersPaceButTakesFalls) {
    auto copies = Spawn(false, 2, true);
    auto* steering = copies.on[2];
    ASSERT_TRUE(steering->IsOrigin());
    ASSERT_FALSE(copies.Host()->IsOrigin());

    // Honest walking, 0.1 a tick.
    for (int step = 1; step <= 20; ++step) {
        steering->transform()->SetPosition({0.1f * static_cast<float>(step), 0.0f, 0.0f});
        RunFrames(1);
    }
    ASSERT_TRUE(RunUntil([&] { return NetCharNear(copies.Host()->Position.Get(), {2.0f, 0.0f, 0.0f}); }));
    RunFrames(1);
    EXPECT_EQ(copies.Host()->transform()->position(), copies.Host()->Position.Get()) << "the host stands exactly there";
    ASSERT_TRUE(RunUntil([&] { return NetCharNear(copies.on[1]->transform()->position(), {2.0f, 0.0f, 0.0f}); }));

    // A fall of 10 is taken within a few ticks (at most 100 a second with the margin).
    Platform::Core::LogCapture logs;
    steering->transform()->SetPosition({2.0f, -10.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return NetCharNear(copies.Host()->Position.Get(), {2.0f, -10.0f, 0.0f}); }, 10));

    // A leap of 10 sideways is not: the host moves its own pose toward it, and the other client
    // follows the host.
    steering->transform()->SetPosition({12.0f, -10.0f, 0.0f});
    RunFrames(6);
    Vector3 held = copies.Host()->Position.Get();
    EXPECT_GT(held.x, 2.0f) << "on its way";
    EXPECT_LT(held.x, 11.0f) << "but not there";
    EXPECT_EQ(copies.Host()->transform()->position(), held);
    EXPECT_LT(copies.on[1]->transform()->position().x, 11.0f);
    EXPECT_EQ(logs.Count("beyond its reach"), 1) << "one line a second for the fall and the leap, not one a tick";
    ASSERT_TRUE(RunUntil([&] { return NetCharNear(copies.Host()->Position.Get(), {12.0f, -10.0f, 0.0f}); }, 60));

    // A host-ordered warp moves the reference with it.
    copies.Host()->ResetPositionReach({40.0f, 0.0f, 0.0f});
    steering->transform()->SetPosition({40.0f, 0.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return NetCharNear(copies.Host()->Position.Get(), {40.0f, 0.0f, 0.0f}); }, 10));
}

// A leap is covered with time at the character's pace: 3 units at the test body's run speed
// (40 km/h) with the margin take under 20 ticks.
TEST_F(NetworkCharacterTest, AReportedLeapIsCoveredAtTheCharactersPace) {
    auto copies = Spawn(false, 2, true);
    copies.on[2]->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    RunFrames(3);
    EXPECT_LT(copies.Host()->Position.Get().x, 2.0f);
    ASSERT_TRUE(RunUntil([&] { return NetCharNear(copies.Host()->Position.Get(), {3.0f, 0.0f, 0.0f}); }, 30));
}

// With a skip value S the host writes the block once every S + 1 ticks; a level beyond the table
// takes its last entry.
TEST_F(NetworkCharacterTest, TheLevelOfDetailWritesOnceEverySkipPlusOneTicks) {
    struct Case {
        std::int32_t lod;
        std::array<std::int32_t, 5> skips;
        std::int32_t gap;
    };
    const std::vector<Case> cases{
        {0, {0, 50, 100, 200, 400}, 1},
        {1, {0, 3, 100, 200, 400}, 4},
        {9, {0, 50, 100, 200, 2}, 3},
    };
    for (const auto& c : cases) {
        auto copies = Spawn(true, std::nullopt, true);
        auto* host = copies.Host();
        host->NetworkLodSkipFrames = c.skips;
        host->CharacterBehaviour()->LogicLod = c.lod;
        auto* runner = peers[0].network->Runner();
        // The x of the transform names the tick that reads it, so the written value shows when.
        std::vector<std::int32_t> written;
        for (int frame = 0; frame < 24; ++frame) {
            host->transform()->SetPosition({static_cast<float>(runner->Tick() + 1), 0.0f, 0.0f});
            RunFrames(1);
            auto x = static_cast<std::int32_t>(std::lround(host->Position.Get().x));
            if (written.empty() || written.back() != x) written.push_back(x);
        }
        ASSERT_GE(written.size(), 4u) << "lod " << c.lod;
        for (std::size_t i = 2; i < written.size(); ++i) EXPECT_EQ(written[i] - written[i - 1], c.gap) << "lod " << c.lod;
        peers[0].network->Runner()->Despawn(host->Object());
        RunFrames(2);
    }
}

// Who simulates the character, where its local control is, and where the host runs its brain.
TEST_F(NetworkCharacterTest, TheOriginIsTheSteeringPeerOrTheHostForBotsAndUnsteeredCharacters) {
    struct Case {
        const char* name;
        bool bot;
        std::optional<int> steeredBy;
        std::array<bool, 3> origin;
        std::array<bool, 3> localControl;
        std::array<bool, 3> brain;
    };
    const std::vector<Case> cases{
        {"nobody steers", false, std::nullopt, {true, false, false}, {false, false, false}, {false, false, false}},
        {"a bot", true, std::nullopt, {true, false, false}, {false, false, false}, {true, false, false}},
        {"a client steers", false, 2, {false, false, true}, {false, false, true}, {false, false, false}},
        {"a bot a client steers", true, 2, {true, false, true}, {false, false, true}, {false, false, false}},
        // Input authority without the current network: simulated there, yet not locally controlled.
        {"another client steers", false, 1, {false, true, false}, {false, false, false}, {false, false, false}},
        {"the host's player steers", false, 0, {true, false, false}, {false, false, false}, {false, false, false}},
    };
    for (const auto& c : cases) {
        auto copies = Spawn(c.bot, c.steeredBy, true);
        for (int peer = 0; peer < 3; ++peer) {
            EXPECT_EQ(copies.on[peer]->IsOrigin(), c.origin[peer]) << c.name << " on peer " << peer;
            EXPECT_EQ(copies.on[peer]->isLocalControlled.Value(), c.localControl[peer]) << c.name << " on peer " << peer;
            EXPECT_EQ(copies.on[peer]->isBrainEnabled.Value(), c.brain[peer]) << c.name << " on peer " << peer;
            EXPECT_EQ(copies.on[peer]->HasInput(), c.steeredBy == peer) << c.name << " on peer " << peer;
        }
        peers[0].network->Runner()->Despawn(copies.Host()->Object());
        RunFrames(2);
    }
}

// The change reactions run where the character follows the block: not on the steering peer, not on
// the host for a bot, and the immortal power on every peer but the host.
TEST_F(NetworkCharacterTest, ChangeReactionsSkipThePeerThatWroteTheValue) {
    struct Case {
        const char* name;
        bool bot;
        std::optional<int> steeredBy;
        std::array<bool, 3> movementApplied;
        std::array<bool, 3> powerApplied;
    };
    const std::vector<Case> cases{
        {"nobody steers", false, std::nullopt, {true, true, true}, {false, true, true}},
        {"a bot", true, std::nullopt, {false, true, true}, {false, true, true}},
        {"a client steers", false, 2, {true, true, false}, {false, true, true}},
    };
    for (const auto& c : cases) {
        // Not loaded: the tick writes nothing of its own, so only these writes change the block.
        auto copies = Spawn(c.bot, c.steeredBy, false);
        copies.Host()->Movement = CharacterMovement::Run;
        copies.Host()->ImmortalPower = 12.5f;
        RunFrames(6);
        for (int peer = 0; peer < 3; ++peer) {
            auto* behaviour = copies.Behaviour(peer);
            EXPECT_EQ(behaviour->Movement() == CharacterMovement::Run, c.movementApplied[peer]) << c.name << " on peer " << peer;
            EXPECT_EQ(std::fabs(behaviour->ImmortalPower() - 12.5f) < 0.001f, c.powerApplied[peer]) << c.name << " on peer " << peer;
        }
        peers[0].network->Runner()->Despawn(copies.Host()->Object());
        RunFrames(2);
    }
}

// The host runs a bot's brain only while it is neither dead nor dying.
TEST_F(NetworkCharacterTest, TheBrainStopsWhileABotIsDownAndRunsAgainWhenItRecovers) {
    auto copies = Spawn(true, std::nullopt, true);
    auto* behaviour = copies.Behaviour(0);
    // Standing only with hit points.
    behaviour->SetMaxHp(100);
    behaviour->SetActualHp(100);
    behaviour->SetState(Battle::CharacterStateType::Default);
    RunFrames(2);
    EXPECT_TRUE(copies.Host()->isBrainEnabled.Value());
    behaviour->SetState(Battle::CharacterStateType::Dead);
    RunFrames(2);
    ASSERT_TRUE(behaviour->IsDeadOrDying());
    EXPECT_FALSE(copies.Host()->isBrainEnabled.Value());
    behaviour->SetState(Battle::CharacterStateType::Default);
    RunFrames(2);
    ASSERT_FALSE(behaviour->IsDeadOrDying());
    EXPECT_TRUE(copies.Host()->isBrainEnabled.Value());
}

// Local control starts on the steering peer only, and its notice reaches a late subscriber too.
TEST_F(NetworkCharacterTest, LocalControlIsNoticedOnlyOnTheSteeringPeer) {
    auto copies = Spawn(false, 2, true);
    std::array<int, 3> heard{};
    Platform::Reactive::CompositeDisposable subscriptions;
    for (int peer = 0; peer < 3; ++peer)
        subscriptions.Add(copies.on[peer]->OnLocalControlActive().Subscribe([&heard, peer](Platform::Reactive::Unit) { ++heard[peer]; }));
    RunFrames(3);
    EXPECT_EQ(heard, (std::array<int, 3>{0, 0, 1}));
}

// Leaving: the event hub hears of the survivor's going and the scoring side of the disconnect.
TEST_F(NetworkCharacterTest, DestroyingTheComponentDisconnectsIt) {
    auto copies = Spawn(false, std::nullopt, true);
    int disconnected = 0;
    auto subscription = copies.on[1]->OnDisconnected().Subscribe([&](Platform::Reactive::Unit) { ++disconnected; });
    EXPECT_EQ(copies.on[1]->ProfilingKey(), "NetworkCharacters_Survivor");
    peers[0].network->Runner()->Despawn(copies.Host()->Object());
    RunFrames(3);
    EXPECT_EQ(disconnected, 1);
}

}  // namespace
}  // namespace Orvik::Testing
