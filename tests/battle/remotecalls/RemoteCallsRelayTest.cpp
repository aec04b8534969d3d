#include <gtest/gtest.h>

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
        bool ok = RunUntil(done);
        RunFrames(6);
        return ok;
    }
};

TEST_F(RemoteCallsRelayTest, HitPointsReachEveryPeerButOnlyClientsTakeThemAsActual) {
    auto* survivor = Spawn(SurvivorAddress, PlayerOf(1));
    const auto hostHp = survivor->CharacterBehaviour()->ActualHp();
    survivor->RPC_S2C_HpChanged(hostHp + 37);
    ASSERT_TRUE(Settle([&] { return At(1, survivor)->CurrentHp() == hostHp + 37 && At(2, survivor)->CurrentHp() == hostHp + 37; }));
    EXPECT_EQ(survivor->CurrentHp(), hostHp + 37);
    EXPECT_EQ(survivor->CharacterBehaviour()->ActualHp(), hostHp);
    for (int peer : {1, 2}) EXPECT_EQ(BehaviourAt(peer, survivor)->ActualHp(), hostHp + 37);
}

TEST_F(RemoteCallsRelayTest, ReplicatedCopiesSkipThePeerThatAlreadyHasTheChange) {
    auto* survivor = Spawn(SurvivorAddress, PlayerOf(1));
    auto* killer = Spawn(KillerAddress, PlayerOf(0));
    auto* other = Spawn(KillerAddress);
    std::vector<int> triggers(3, 0);
    std::vector<Platform::Reactive::DisposablePtr> subscriptions;
    for (int peer = 0; peer < 3; ++peer)
        subscriptions.push_back(BehaviourAt(peer, survivor)->OnReplicateWeaponTrigger().Subscribe([&, peer](Unit) {
            ++triggers[peer];
        }));
    // The origin is the controlling client once the character runs there.
    At(1, survivor)->RPC_C2S_NotifyWeaponTriggered("knife", Vector3(1, 2, 3), Vector3(0, 0, 1), 2);
    // The watch target is the controlling peer's own choice: its own change travels too (the wiring
    // forwards it), and the later call is the one the others keep.
    BehaviourAt(1, survivor)->SetWatchTarget(BehaviourAt(1, other));
    At(1, survivor)->RPC_C2S_NotifyWatchTargetChanged(At(1, killer));
    ASSERT_TRUE(Settle([&] {
        return BehaviourAt(0, survivor)->WatchTarget() && BehaviourAt(2, survivor)->WatchTarget() &&
               triggers[2] == 1;
    }));
    EXPECT_EQ(BehaviourAt(0, survivor)->WatchTarget(), killer->CharacterBehaviour());
    EXPECT_EQ(BehaviourAt(2, survivor)->WatchTarget(), BehaviourAt(2, killer));
    EXPECT_EQ(BehaviourAt(1, survivor)->WatchTarget(), BehaviourAt(1, other));
    EXPECT_EQ(triggers[0], 1);
    if (At(1, survivor)->IsOrigin()) EXPECT_EQ(triggers[1], 0);
}

TEST_F(RemoteCallsRelayTest, HostOnlyFlagsAndProgressReachTheClientsAndLeaveTheHostsOwn) {
    auto* survivor = Spawn(SurvivorAddress, PlayerOf(1));
    survivor->CharacterBehaviour()->HealingTarget()->UpdateProgress(1.0f, 4.0f);
    survivor->RPC_S2C_SetTreasure(true);
    survivor->RPC_S2C_SetHealingTargetProgress(0.5f);
    ASSERT_TRUE(Settle([&] { return BehaviourAt(1, survivor)->HasTreasure() && BehaviourAt(2, survivor)->HasTreasure(); }));
    EXPECT_FALSE(survivor->CharacterBehaviour()->HasTreasure());
    EXPECT_FLOAT_EQ(survivor->CharacterBehaviour()->HealingTarget()->Progress(), 0.25f);
    for (int peer : {1, 2}) EXPECT_FLOAT_EQ(BehaviourAt(peer, survivor)->HealingTarget()->Progress(), 0.5f);
}

TEST_F(RemoteCallsRelayTest, TheHostsSendersReachEveryPeer) {
    auto* survivor = Spawn(SurvivorAddress, PlayerOf(1));
    auto* killer = Spawn(KillerAddress, PlayerOf(0));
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
    EXPECT_TRUE(RunUntil([&] { return log.Count("HealingLog//RPC_S2C_StartHealing=>From:Body /To:Body=>hp:") == 3; }));
}

}  // namespace
}  // namespace Orvik::Testing
