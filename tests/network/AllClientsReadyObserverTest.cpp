#include <gtest/gtest.h>

#include "platform/reactive/Subjects.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/network/AllClientsReadyObserver.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

using Network::AllClientsReadyObserver;
using Platform::Reactive::Subject;
using Platform::Reactive::Unit;
using Platform::Realtime::PlayerRef;

class AllClientsReadyObserverTest : public NetworkFixture {
protected:
    static PlayerRef RefOf(const MatchPeer& peer) { return peer.network->Runner()->LocalPlayer(); }
    // How often the observer fired: it replays its value to each subscriber, so a new one counts.
    static int Fired(AllClientsReadyObserver& observer) {
        auto fired = std::make_shared<int>(0);
        observer.OnAllClientsReady().Subscribe([fired](Unit) { ++*fired; })->Dispose();
        return *fired;
    }
};

TEST_F(AllClientsReadyObserverTest, ItWaitsForTheMinimumCountOfSessionPlayers) {
    auto peers = Match("room-minimum", 1);
    Connect(peers[0]);
    peers[0].network = Await(peers[0].connect, 600);
    Subject<PlayerRef> notices;
    AllClientsReadyObserver observer(peers[0].Session(), notices, 2);
    notices.OnNext(RefOf(peers[0]));
    RunFrames(5);
    EXPECT_EQ(Fired(observer), 0);
    Connect(peers[1]);
    peers[1].network = Await(peers[1].connect, 1200);
    ASSERT_TRUE(WaitResolved(peers));
    notices.OnNext(RefOf(peers[1]));
    EXPECT_EQ(Fired(observer), 1);
    // Completed: later notices publish nothing more.
    notices.OnNext(RefOf(peers[1]));
    EXPECT_EQ(Fired(observer), 1);
}

TEST_F(AllClientsReadyObserverTest, RepeatedAndInvalidNoticesCountForNothing) {
    auto peers = StartRoom("room-repeat", 2);
    Subject<PlayerRef> notices;
    AllClientsReadyObserver observer(peers[0].Session(), notices, 0);
    notices.OnNext(RefOf(peers[0]));
    notices.OnNext(RefOf(peers[0]));
    notices.OnNext(PlayerRef::None());
    notices.OnNext(RefOf(peers[1]));
    EXPECT_EQ(Fired(observer), 0);
    notices.OnNext(RefOf(peers[2]));
    EXPECT_EQ(Fired(observer), 1);
}

TEST_F(AllClientsReadyObserverTest, APlayerWhoLeavesNoLongerCounts) {
    auto peers = StartRoom("room-observer-leave", 2);
    Subject<PlayerRef> notices;
    AllClientsReadyObserver observer(peers[0].Session(), notices, 0);
    // A reporter that leaves is dropped, so it would have to report again.
    notices.OnNext(RefOf(peers[2]));
    peers[2].network->Shutdown();
    ASSERT_TRUE(RunUntil([&] { return peers[0].Session()->Players().size() == 2; }));
    notices.OnNext(RefOf(peers[0]));
    EXPECT_EQ(Fired(observer), 0);
    // The remaining players have all reported once the last one does.
    notices.OnNext(RefOf(peers[1]));
    EXPECT_EQ(Fired(observer), 1);
}

TEST_F(AllClientsReadyObserverTest, ItFiresWhenTheOnlyPlayerStillMissingLeaves) {
    auto peers = StartRoom("room-missing-leaves", 2);
    Subject<PlayerRef> notices;
    AllClientsReadyObserver observer(peers[0].Session(), notices, 0);
    notices.OnNext(RefOf(peers[0]));
    notices.OnNext(RefOf(peers[1]));
    EXPECT_EQ(Fired(observer), 0);
    peers[2].network->Shutdown();
    ASSERT_TRUE(RunUntil([&] { return Fired(observer) == 1; }));
}

}  // namespace
}  // namespace Orvik::Testing
