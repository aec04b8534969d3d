/*
 * Tests the session that the peers of a room share, with the host and its clients in one process.
 * Clients report to the host, the host announces to every peer, and replicated values bring copies
 * into line; the tests call one peer's session and watch the streams and values of others. Because
 * delivery takes frames, expected effects are awaited with RunUntil, while an effect that must not
 * happen is checked after a fixed number of frames. The lease test also lets real time pass, as
 * registrations lapse by the clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/reactive/Disposables.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/reactive/Subjects.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/matchmaking/BattleMatchMakingRoomScene.h"
#include "src/network/AllClientsReadyObserver.h"
#include "src/network/BattleSession.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

using Network::AllClientsReadyObserver;
using Network::NetworkSession;
using Network::OrvikNetworkState;
using Platform::Core::LogType;
using Platform::Reactive::Unit;
using Platform::Realtime::PlayerRef;

class SessionTest : public NetworkFixture {};

// A directory whose registrations lapse after 1.5 s of wall time.
class SessionLeaseTest : public NetworkFixture {
protected:
    Services::Realtime::SessionDirectoryOptions DirectoryOptions() const override {
        // Starts from the fixture's options and changes the lease alone, so the directory
        // otherwise behaves as in the other tests.
        auto options = NetworkFixture::DirectoryOptions();
        options.lease = std::chrono::milliseconds(1500);
        return options;
    }
};

// The lease is wall time: a frame loop slower than the clock (here 60 ms a frame of 1/60 s) still
// refreshes its room's registration in time.
TEST_F(SessionLeaseTest, AHostWhoseFramesRunSlowKeepsItsRegistration) {
    auto peers = StartRoom("room-lease", 1);
    ASSERT_EQ(peers.size(), 2u);
    // Sixty frames of at least 60 ms take 3.6 s of wall time, more than two leases, but only 1 s
    // of frame time. A lease of 1.5 s is used up after 25 such frames, when frame time has moved
    // by about 0.42 s, so a refresh timed by frames would come too late.
    for (int frame = 0; frame < 60; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        RunFrames(1);
    }
    EXPECT_FALSE(log->Contains(LogType::Warning, "lapsed")) << "the host's registration lapsed";
}

TEST_F(SessionTest, TheJoinedRoomBarrierThenGoToRoomTakesEveryPeerToTheMatchRoom) {
    auto peers = StartRoom("room-go", 2, 3);
    auto* hostSession = peers[0].Session();
    // The barrier sits on the host's stream of join notices and opens at the third player.
    AllClientsReadyObserver joined(hostSession, hostSession->OnPlayerRoomJoined(), 3);
    bool allJoined = false;
    Platform::Reactive::CompositeDisposable subscriptions;
    subscriptions.Add(joined.OnAllClientsReady().Subscribe([&](Unit) { allJoined = true; }));
    std::vector<std::shared_ptr<const MatchMaking::MatchMakingSession>> wentToRoom(peers.size());
    // The index is captured by value because the callback runs after the loop has ended; each peer
    // writes to its own slot.
    for (std::size_t i = 0; i < peers.size(); ++i)
        subscriptions.Add(peers[i].Session()->OnGoToRoomRequested().Subscribe([&, i](const auto& match) { wentToRoom[i] = match; }));

    peers[0].Session()->NotifyJoinedRoom(peers[0].request->MatchMakingSession());
    peers[1].Session()->NotifyJoinedRoom(peers[1].request->MatchMakingSession());
    // Two of three have reported, and 30 frames are ample for their notices to arrive, so a
    // barrier that opened early would show.
    RunFrames(30);
    EXPECT_FALSE(allJoined);
    peers[2].Session()->NotifyJoinedRoom(peers[2].request->MatchMakingSession());
    ASSERT_TRUE(RunUntil([&] { return allJoined; }));
    // A session takes its queue, match and room names from the match handed to its own
    // NotifyJoinedRoom, which is why they are read on the clients.
    EXPECT_EQ(peers[1].Session()->QueueName(), "TestQueue");
    EXPECT_EQ(peers[1].Session()->MatchId(), "match-room-go");
    EXPECT_EQ(peers[2].Session()->RoomId(), "room-go");

    hostSession->GoToRoom();
    ASSERT_TRUE(RunUntil([&] { return wentToRoom[1] && wentToRoom[2] && wentToRoom[0]; }));
    // Each peer goes with the match it stored itself.
    for (std::size_t i = 0; i < peers.size(); ++i) EXPECT_EQ(wentToRoom[i], peers[i].request->MatchMakingSession());
    ASSERT_TRUE(RunUntil([&] { return app().CurrentSceneName() == "BattleMatchMakingRoom"; }, 1200));
    Settle();
    auto rooms = Live<BattleMatchMakingRoomScene>();
    // Three peers asked for the change of scene, but they share one application, which must end up
    // with a single room scene.
    ASSERT_EQ(rooms.size(), 1u);
    ASSERT_NE(rooms[0]->Arg(), nullptr);
    EXPECT_NE(rooms[0]->Arg()->MatchMakingSession(), nullptr);
    EXPECT_NE(rooms[0]->Arg()->OrvikNetwork().get(), nullptr);
    // The networks outlive the scene changes.
    for (const auto& peer : peers) EXPECT_NE(peer.Session(), nullptr);
}

// What a client reports about itself is accepted; naming another player is ignored by the host.
TEST_F(SessionTest, APeerToHostNoticeNamingAnotherPlayerIsIgnored) {
    auto peers = StartRoom("room-forged", 1);
    auto* hostSession = peers[0].Session();
    auto* clientSession = peers[1].Session();
    // One kind of report: the call a client makes and the host's stream it should come out on.
    // `name` must match the method's name in the host's warning, since the log check is built from
    // it.
    struct Case {
        const char* name;
        std::function<Platform::Reactive::Observable<PlayerRef>(NetworkSession&)> stream;
        std::function<void(NetworkSession&, PlayerRef)> send;
    };
    std::vector<Case> cases{
        {"RPC_C2S_NotifyJoinedRoom", [](NetworkSession& s) { return s.OnPlayerRoomJoined(); },
         [](NetworkSession& s, PlayerRef p) { s.RPC_C2S_NotifyJoinedRoom(p); }},
        {"RPC_C2S_NotifyStageLoaded", [](NetworkSession& s) { return s.OnStageLoaded(); },
         [](NetworkSession& s, PlayerRef p) { s.RPC_C2S_NotifyStageLoaded(p); }},
        {"RPC_C2S_NotifyOpeningFinished", [](NetworkSession& s) { return s.OnC2SOpeningFinished(); },
         [](NetworkSession& s, PlayerRef p) { s.RPC_C2S_NotifyOpeningFinished(p); }},
    };
    for (const auto& c : cases) {
        std::vector<PlayerRef> heard;
        auto subscription = c.stream(*hostSession).Subscribe([&](PlayerRef p) { heard.push_back(p); });
        // The client names the host's player instead of its own, so the host must drop the call
        // and log a warning.
        c.send(*clientSession, peers[0].Ref());
        RunFrames(10);
        EXPECT_TRUE(heard.empty()) << c.name;
        EXPECT_TRUE(log->Contains(LogType::Warning, std::string(c.name) + " for " + peers[0].Ref().ToString()));
        // The same call with the client's own player does get through, which shows that the
        // silence before came from the check and not from a dead stream.
        c.send(*clientSession, peers[1].Ref());
        ASSERT_TRUE(RunUntil([&] { return !heard.empty(); })) << c.name;
        EXPECT_EQ(heard, std::vector<PlayerRef>{peers[1].Ref()}) << c.name;
        // `heard` lasts for one round only, so the subscription that writes to it is ended here.
        subscription->Dispose();
    }
    // The spawned report of the session object likewise.
    auto announced = hostSession->InitializedPlayerIds().size();
    clientSession->RPC_C2S_NotifyInitialized(peers[0].Ref());
    RunFrames(10);
    EXPECT_EQ(hostSession->InitializedPlayerIds().size(), announced);
    EXPECT_EQ(clientSession->InitializedPlayerIds().size(), announced);
}

TEST_F(SessionTest, APeerThatJoinsLateIsBroughtUpToDate) {
    // The peers are connected one by one rather than through StartRoom, so that the third can join
    // after the stage has been set.
    auto peers = Match("room-late", 2);
    Connect(peers[0]);
    peers[0].network = Await(peers[0].connect, 600);
    Connect(peers[1]);
    peers[1].network = Await(peers[1].connect, 1200);
    // Only the two connected peers are passed; the third has no network yet and could not resolve.
    ASSERT_TRUE(WaitResolved({peers[0], peers[1]}));
    peers[0].Session()->SetStage("stage-late", 2);
    RunFrames(5);

    Connect(peers[2]);
    peers[2].network = Await(peers[2].connect, 1200);
    ASSERT_TRUE(WaitResolved(peers));
    auto* host = peers[0].Session();
    auto* late = peers[2].Session();
    EXPECT_EQ(late->PlayerRefs(), host->PlayerRefs());
    EXPECT_EQ(late->InitializedPlayerIds(), host->InitializedPlayerIds());
    EXPECT_EQ(late->StageId.Get().ToString(), "stage-late");
    EXPECT_EQ(late->StageVariation.Get(), 2);
    std::string stageSeen;
    Platform::Reactive::CompositeDisposable subscriptions;
    subscriptions.Add(late->OnStageIdChanged().Subscribe([&](const std::string& id) { stageSeen = id; }));
    // No frame runs between subscribing and this check: the stream hands a new subscriber the
    // current id at once, so a late listener misses nothing.
    EXPECT_EQ(stageSeen, "stage-late");
    // The earlier peers learned of the newcomer as it came.
    EXPECT_EQ(peers[1].Session()->PlayerRefs(), host->PlayerRefs());
}

// The host's own subscriber detaches each newcomer as it is mapped: the walk must survive the
// entry it stands on going away.
TEST_F(SessionTest, ASubscriberThatDetachesAPlayerDuringTheMappingIsSafe) {
    auto peers = Match("room-detach", 2);
    Connect(peers[0]);
    peers[0].network = Await(peers[0].connect, 600);
    auto* host = peers[0].Session();
    ASSERT_NE(host, nullptr);
    const PlayerRef hostRef = peers[0].Ref();
    std::vector<PlayerRef> added;
    std::vector<PlayerRef> removed;
    Platform::Reactive::CompositeDisposable subscriptions;
    // Subscribed while the host is alone, before the clients connect, so both newcomers are mapped
    // with this callback in place.
    subscriptions.Add(host->OnNetworkPlayerAdd().Subscribe([&](Network::NetworkPlayer* player) {
        // Copied before the detach, which takes the player's entry out of the mapping while its
        // add notice is still being handled.
        const PlayerRef ref = player->PlayerRef.Get();
        if (ref == hostRef) return;
        added.push_back(ref);
        host->DetachPlayerObject(ref);
    }));
    subscriptions.Add(host->OnNetworkPlayerRemove().Subscribe(
        [&](Network::NetworkPlayer* player) { removed.push_back(player->PlayerRef.Get()); }));
    for (int i = 1; i <= 2; ++i) {
        Connect(peers[i]);
        peers[i].network = Await(peers[i].connect, 1200);
    }
    ASSERT_TRUE(RunUntil([&] { return removed.size() == 2; }, 1200));
    // A few frames more, so that a newcomer mapped a second time after its detach would raise the
    // count of `added` above two.
    RunFrames(5);
    EXPECT_EQ(added.size(), 2u);
    EXPECT_EQ(removed, added) << "each detached newcomer leaves the mapping again";
    for (auto* player : host->Players()) EXPECT_EQ(player->PlayerRef.Get(), hostRef);
}

TEST_F(SessionTest, TheHostsAnnouncementsRunOnEveryPeer) {
    auto* hub = Platform::Core::GameObject::Create("BattleSession")->AddComponent<Network::BattleSession>();
    auto peers = StartRoom("room-battle", 2);
    std::vector<int> started, towers;
    std::vector<SharedModels::BattleResult> results;
    Platform::Reactive::CompositeDisposable subscriptions;
    subscriptions.Add(hub->OnStartBattle().Subscribe([&](Unit) { started.push_back(1); }));
    subscriptions.Add(hub->OnTowerUnlocked().Subscribe([&](std::int32_t remained) { towers.push_back(remained); }));
    subscriptions.Add(hub->OnGameSet().Subscribe([&](SharedModels::BattleResult result) { results.push_back(result); }));
    std::vector<std::int32_t> countDown;
    // Watched on one client's session, not through the hub, so each count arrives once and the
    // order can be compared.
    subscriptions.Add(peers[1].Session()->OnSynchronizeCountDown().Subscribe([&](std::int32_t left) { countDown.push_back(left); }));
    auto* host = peers[0].Session();

    host->SynchronizeRoomCountDown(30);
    host->SynchronizeRoomCountDown(29);
    host->StartBattle();
    host->NotifyTowerUnlocked(4);
    // Waits for the last of the announcements only. The checks after it rely on the earlier ones
    // having arrived by then, that is, on the order of sending being kept.
    ASSERT_TRUE(RunUntil([&] { return towers.size() == 3; }));
    // One hub serves this process's three peers: each copy of the session reported.
    EXPECT_EQ(started.size(), 3u);
    EXPECT_EQ(countDown, (std::vector<std::int32_t>{30, 29}));
    for (const auto& peer : peers) EXPECT_EQ(peer.Session()->State(), OrvikNetworkState::InGame);

    host->GameSet(SharedModels::BattleResult::KillerWin);
    ASSERT_TRUE(RunUntil([&] { return results.size() == 3; }));
    for (const auto& peer : peers) EXPECT_EQ(peer.Session()->State(), OrvikNetworkState::Finished);
    EXPECT_EQ(results[0], SharedModels::BattleResult::KillerWin);

    // The shut-down notice ends the clients; the host ends itself.
    host->ShutdownClient();
    // The clients' network references turn null once their networks are gone; the host's must
    // still be set after five more frames.
    ASSERT_TRUE(RunUntil([&] { return !peers[1].network && !peers[2].network; }));
    RunFrames(5);
    EXPECT_TRUE(peers[0].network);
    // Local state changes overwrite each other.
    host->Leave();
    EXPECT_EQ(host->State(), OrvikNetworkState::Leaved);
}

TEST_F(SessionTest, AStageIdKeepsItsFirst128CharactersAndTheLoadReachesEveryPeer) {
    auto peers = StartRoom("room-stage", 1);
    std::vector<Network::InGameStageInfo> requested;
    Platform::Reactive::CompositeDisposable subscriptions;
    for (const auto& peer : peers)
        subscriptions.Add(peer.Session()->OnLoadStageRequested().Subscribe([&](const Network::InGameStageInfo& info) { requested.push_back(info); }));
    std::string longId(130, 's');
    peers[0].Session()->SetStage(longId, 1);
    // Gives the stage time to reach the client before the load is called for; LoadStage takes no
    // argument and uses the stage set earlier.
    RunFrames(3);
    peers[0].Session()->LoadStage();
    ASSERT_TRUE(RunUntil([&] { return requested.size() == 2; }));
    // Two ids, one from each peer, both cut from 130 characters to 128. The cut is made to the
    // stored id, so the client's replicated value below is the short one too.
    for (const auto& info : requested) EXPECT_EQ(info, Network::InGameStageInfo(std::string(128, 's'), 1));
    EXPECT_EQ(peers[1].Session()->StageId.Get().ToString(), std::string(128, 's'));
}

TEST(InGameStageInfoTest, StageInfosCompareByIdAndVariation) {
    Network::InGameStageInfo info("stage", 1);
    EXPECT_EQ(info, Network::InGameStageInfo("stage", 1));
    EXPECT_NE(info, Network::InGameStageInfo("stage", 2));
    // The id is compared with regard to case, so "Stage" is another stage.
    EXPECT_NE(info, Network::InGameStageInfo("Stage", 1));
    // Equal infos must hash alike, or a hashed container would not find one by an equal key.
    EXPECT_EQ(std::hash<Network::InGameStageInfo>{}(info), std::hash<Network::InGameStageInfo>{}({"stage", 1}));
    // Unpacks in the order id, then variation.
    auto [id, variation] = info;
    EXPECT_EQ(id, "stage");
    EXPECT_EQ(variation, 1);
}

}  // namespace
}  // namespace Orvik::Testing
