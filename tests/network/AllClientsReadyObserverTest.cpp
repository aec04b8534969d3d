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
    // A room whose host waits on a barrier over `notices`.
    void Open(const std::string& room, int clients, int minimum) {
        peers = StartRoom(room, clients);
        observer = std::make_unique<AllClientsReadyObserver>(peers[0].Session(), notices, minimum);
    }
    void Report(const MatchPeer& peer) { notices.OnNext(peer.Ref()); }
    // How often the observer fired: it replays its value to each subscriber, so a new one counts.
    int Fired() const {
        auto fired = std::make_shared<int>(0);
        observer->OnAllClientsReady().Subscribe([fired](Unit) { ++*fired; })->Dispose();
        return *fired;
    }
    void TearDown() override {
        observer.reset();
        NetworkFixture::TearDown();
    }

    std::vector<MatchPeer> peers;
    Subject<PlayerRef> notices;
    std::unique_ptr<AllClientsReadyObserver> observer;
};

TEST_F(AllClientsReadyObserverTest, ItWaitsForTheMinimumCountOfSessionPlayers) {
    peers = Match("room-minimum", 1);
    Connect(peers[0]);
    peers[0].network = Await(peers[0].connect, 600);
    observer = std::make_unique<AllClientsReadyObserver>(peers[0].Session(), notices, 2);
    Report(peers[0]);
    RunFrames(5);
    EXPECT_EQ(Fired(), 0);
    Connect(peers[1]);
    peers[1].network = Await(peers[1].connect, 1200);
    ASSERT_TRUE(WaitResolved(peers));
    Report(peers[1]);
    EXPECT_EQ(Fired(), 1);
    // Completed: later notices publish nothing more.
    Report(peers[1]);
    EXPECT_EQ(Fired(), 1);
}

TEST_F(AllClientsReadyObserverTest, RepeatedAndInvalidNoticesCountForNothing) {
    Open("room-repeat", 2, 0);
    Report(peers[0]);
    Report(peers[0]);
    notices.OnNext(PlayerRef::None());
    Report(peers[1]);
    EXPECT_EQ(Fired(), 0);
    Report(peers[2]);
    EXPECT_EQ(Fired(), 1);
}

TEST_F(AllClientsReadyObserverTest, APlayerWhoLeavesNoLongerCounts) {
    Open("room-observer-leave", 2, 0);
    // A reporter that leaves is dropped, so it would have to report again.
    Report(peers[2]);
    peers[2].network->Shutdown();
    ASSERT_TRUE(RunUntil([&] { return peers[0].Session()->Players().size() == 2; }));
    Report(peers[0]);
    EXPECT_EQ(Fired(), 0);
    // The remaining players have all reported once the last one does.
    Report(peers[1]);
    EXPECT_EQ(Fired(), 1);
}

TEST_F(AllClientsReadyObserverTest, ItFiresWhenTheOnlyPlayerStillMissingLeaves) {
    Open("room-missing-leaves", 2, 0);
    Report(peers[0]);
    Report(peers[1]);
    EXPECT_EQ(Fired(), 0);
    peers[2].network->Shutdown();
    ASSERT_TRUE(RunUntil([&] { return Fired() == 1; }));
}

}  // namespace
}  // namespace Orvik::Testing
