/*
 * Spawns characters across a host and two clients, sends calls from the host's copy and checks
 * what each peer's own copy made of them. Peer 0 is the host, peers 1 and 2 are the clients, and
 * PlayerOf names the peer whose player drives a character. A test typically sends, waits until the
 * clients' copies show the result, then compares the copies one by one, since a call may reach a
 * peer that leaves it unapplied. Each peer has its own copy of a character, so pointers are
 * compared with objects of the same peer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "src/battle/character/CharacterBehaviourHealingTarget.h"
#include "tests/battle/remotecalls/RemoteCallsFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::NetworkCharacter;
using Platform::Math::Vector3;
using Platform::Reactive::Unit;

class RemoteCallsRelayTest : public RemoteCallsFixture {
protected:
    // Runs until every peer agrees, then a few frames more for anything late.
    bool Settle(const std::function<bool()>& done) {
        // The result is taken before the extra frames, so a condition met only during them still
        // counts as a failure.
        bool ok = RunUntil(done);
        RunFrames(6);
        return ok;
    }
};

TEST_F(RemoteCallsRelayTest, HitPointsReachEveryPeerButOnlyClientsTakeThemAsActual) {
    auto* survivor = Spawn(SurvivorAddress, PlayerOf(1));
    // Read before the call, as the base for both the value sent and the host's unchanged ActualHp.
    // The offset of 37 tells a copy that took the call from one that did not.
    const auto hostHp = survivor->CharacterBehaviour()->ActualHp();
    survivor->RPC_S2C_HpChanged(hostHp + 37);
    ASSERT_TRUE(Settle([&] { return At(1, survivor)->CurrentHp() == hostHp + 37 && At(2, survivor)->CurrentHp() == hostHp + 37; }));
    EXPECT_EQ(survivor->CurrentHp(), hostHp + 37);
    EXPECT_EQ(survivor->CharacterBehaviour()->ActualHp(), hostHp);
    for (int peer : {1, 2}) EXPECT_EQ(BehaviourAt(peer, survivor)->ActualHp(), hostHp + 37);
}

TEST_F(RemoteCallsRelayTest, TheWatchTargetIsLeftAloneOnThePeerThatChoosesIt) {
    auto* survivor = Spawn(SurvivorAddress, PlayerOf(1));
    auto* killer = Spawn(KillerAddress, PlayerOf(0));
    survivor->RPC_S2C_ChangeWatchTarget(killer);
    // Peer 2 shows that the call has gone out; the extra frames then give peer 1 time to change
    // too, without which its null check would prove little.
    ASSERT_TRUE(Settle([&] { return BehaviourAt(2, survivor)->WatchTarget(); }));
    EXPECT_EQ(BehaviourAt(0, survivor)->WatchTarget(), killer->CharacterBehaviour());
    EXPECT_EQ(BehaviourAt(2, survivor)->WatchTarget(), BehaviourAt(2, killer));
    EXPECT_EQ(BehaviourAt(1, survivor)->WatchTarget(), nullptr);
}

TEST_F(RemoteCallsRelayTest, AWeaponTriggerAndAnItemChangeSkipTheOrigin) {
    struct OriginCase {
        const char* name;
        std::optional<Platform::Realtime::PlayerRef> authority;
        int origin;
    };
    // With no authority the host itself is the origin, peer 0; with PlayerOf(1) it is peer 1.
    const std::vector<OriginCase> cases{{"a bot on the host", std::nullopt, 0}, {"client 1's survivor", PlayerOf(1), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* character = Spawn(SurvivorAddress, c.authority);
        if (!c.authority) character->SetBot(true);
        // Declared before the subscriptions, whose callbacks hold references to these counters, so
        // the counters are destroyed after them.
        std::vector<int> triggers(3, 0), items(3, 0);
        std::vector<Platform::Reactive::DisposablePtr> subscriptions;
        for (int peer = 0; peer < 3; ++peer) {
            auto* behaviour = BehaviourAt(peer, character);
            // The whole tick runs for a loaded character only, and it decides the origin.
            behaviour->SetInitialized(true);
            subscriptions.push_back(behaviour->OnReplicateWeaponTrigger().Subscribe([&, peer](Unit) { ++triggers[peer]; }));
            subscriptions.push_back(behaviour->OnChangeCurrentItem().Subscribe([&, peer](Unit) { ++items[peer]; }));
        }
        // Who skips a call depends on who is the origin, so nothing is sent until the expected
        // peer reports itself as such.
        ASSERT_TRUE(Settle([&] { return At(c.origin, character)->IsOrigin(); }));
        character->RPC_S2C_WeaponTriggered("knife", Vector3(1, 2, 3), Vector3(0, 0, 1), 2);
        character->RPC_S2C_ChangeItem(Guid{});
        // Two events on the two peers that are not the origin make 4 runs. The sum does not tell
        // who ran, so the loop below checks each peer, after extra frames in which a late replay
        // on the origin would show.
        ASSERT_TRUE(Settle([&] {
            int runs = 0;
            for (int peer = 0; peer < 3; ++peer) runs += triggers[peer] + items[peer];
            return runs == 4;
        }));
        for (int peer = 0; peer < 3; ++peer) {
            SCOPED_TRACE(peer);
            EXPECT_EQ(triggers[peer], peer == c.origin ? 0 : 1);
            EXPECT_EQ(items[peer], peer == c.origin ? 0 : 1);
        }
    }
}

TEST_F(RemoteCallsRelayTest, HostOnlyFlagsAndProgressReachTheClientsAndLeaveTheHostsOwn) {
    auto* survivor = Spawn(SurvivorAddress, PlayerOf(1));
    // Gives the host a progress of its own, 1.0 / 4.0 = 0.25, which the 0.5 sent below must not
    // replace.
    survivor->CharacterBehaviour()->HealingTarget()->UpdateProgress(1.0f, 4.0f);
    survivor->RPC_S2C_SetTreasure(true);
    survivor->RPC_S2C_SetHealingTargetProgress(0.5f);
    // Only the treasure flag is awaited; the progress was sent after it and has the extra frames
    // to arrive.
    ASSERT_TRUE(Settle([&] { return BehaviourAt(1, survivor)->HasTreasure() && BehaviourAt(2, survivor)->HasTreasure(); }));
    EXPECT_FALSE(survivor->CharacterBehaviour()->HasTreasure());
    EXPECT_FLOAT_EQ(survivor->CharacterBehaviour()->HealingTarget()->Progress(), 0.25f);
    for (int peer : {1, 2}) EXPECT_FLOAT_EQ(BehaviourAt(peer, survivor)->HealingTarget()->Progress(), 0.5f);
}

TEST_F(RemoteCallsRelayTest, TheHostsSendersReachEveryPeer) {
    auto* survivor = Spawn(SurvivorAddress, PlayerOf(1));
    auto* killer = Spawn(KillerAddress, PlayerOf(0));
    // 60 + 9 = 69 characters. Cut to 64, the name keeps the 60 letters 'a' and then "bcde".
    const std::string longName = std::string(60, 'a') + "bcdefghij";
    survivor->SetPlayerName(longName);
    killer->SetPossessionTarget(survivor);
    survivor->RPC_S2C_SetLastActedCharacter(killer);
    ASSERT_TRUE(Settle([&] {
        return BehaviourAt(2, survivor)->PlayerName().size() == 64 && BehaviourAt(2, killer)->PossessionTarget() &&
               BehaviourAt(2, survivor)->LastActedCharacter;
    }));
    for (int peer = 0; peer < 3; ++peer) {
        SCOPED_TRACE(peer);
        EXPECT_EQ(BehaviourAt(peer, survivor)->PlayerName(), longName.substr(0, 64));
        EXPECT_EQ(BehaviourAt(peer, killer)->PossessionTarget(), BehaviourAt(peer, survivor));
        EXPECT_EQ(BehaviourAt(peer, survivor)->LastActedCharacter, BehaviourAt(peer, killer));
    }
    killer->ReleasePossessionTarget();
    EXPECT_TRUE(Settle([&] { return !BehaviourAt(2, killer)->PossessionTarget(); }));
    EXPECT_EQ(killer->CharacterBehaviour()->PossessionTarget(), nullptr);
}

TEST_F(RemoteCallsRelayTest, AStartedHealingReachesTheTargetAndLogsBothBodies) {
    auto* healer = Spawn(SurvivorAddress, PlayerOf(1));
    auto* target = Spawn(SurvivorAddress, PlayerOf(2));
    Platform::Core::LogCapture log;
    healer->NotifyStartHealing(target);
    // One line per peer makes 3. The text searched for stops at "hp:", so the hit points logged
    // after it do not matter.
    EXPECT_TRUE(RunUntil([&] { return log.Count("HealingLog//RPC_S2C_StartHealing=>From:Body /To:Body=>hp:") == 3; }));
}

}  // namespace
}  // namespace Orvik::Testing
