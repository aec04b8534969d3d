#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "services/backend/BackendService.h"
#include "services/backend/ServerApi.h"
#include "platform/reactive/Unit.h"
#include "src/matchmaking/MatchMakingAPI.h"
#include "src/matchmaking/MatchMakingRequest.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/OrvikServer.h"
#include "src/network/match/OrvikGameStarterServer.h"
#include "tests/matchmaking/job/MatchMakerJobTestFixture.h"
#include "tests/testing/backend/RecordingTransport.h"

namespace Orvik::Testing {
namespace {

using MatchMaking::MatchMakerJob;
using Platform::Reactive::Unit;

constexpr int Killer = 0;
constexpr int Survivor = 1;

// A killer and a survivor searching "DebugMatch", each in its own client.
class MatchMakerJobRoadTest : public MatchMakerJobTestFixture {
protected:
    void SetUp() override {
        MatchMakerJobTestFixture::SetUp();
        AddClient("KillerPlayer");
        AddClient("SurvivorPlayer");
    }

    // Both search; true once both jobs have joined the room.
    bool MatchBoth() {
        auto killer = Start(Killer, "DebugMatch", true);
        auto survivor = Start(Survivor, "DebugMatch", false);
        auto killerTicket = Await(killer);
        auto survivorTicket = Await(survivor);
        if (!killerTicket || !survivorTicket) return false;
        return RunUntil([&] { return records[Killer].joinedRoom == 1 && records[Survivor].joinedRoom == 1; }, 60 * 40);
    }
    Network::OrvikServer* HostServer() { return NetworkOf(Killer) ? NetworkOf(Killer)->Server() : nullptr; }
    bool HostShutDown() { return !NetworkOf(Killer) && Live(Killer) == nullptr; }
};

// The whole road: heartbeat, ticket, polls, one match hosted by the killer, the stage, both
// notices, the match room on both, both ready, the starter's stage load ending both jobs.
TEST_F(MatchMakerJobRoadTest, TwoClientsGoFromTheirTicketsToTheBattle) {
    // A ticket left over from an earlier search is cancelled first.
    {
        auto api = std::make_shared<MatchMaking::MatchMakingAPI>(Session(Killer));
        auto stale = In(Killer, [&] { return api->CreateTicket(MatchMaking::MatchMakingRequest("DebugMatch", 60, true, std::nullopt)); });
        Await(stale);
        transport->sent.clear();
    }
    auto killer = Start(Killer, "DebugMatch", true);
    auto survivor = Start(Survivor, "DebugMatch", false);
    // Each request with the moment it was sent.
    std::vector<std::pair<double, nlohmann::json>> creates;
    std::map<std::string, std::vector<double>> polls;
    std::size_t seen = 0;
    auto record = [&] {
        for (; seen < transport->sent.size(); ++seen) {
            const auto& request = transport->sent[seen];
            if (request.operation == "CreateMatchmakingTicket") creates.emplace_back(Now(), nlohmann::json::parse(request.body));
            if (request.operation == "GetMatchmakingTicket")
                polls[nlohmann::json::parse(request.body).value("TicketId", "")].push_back(Now());
        }
    };
    ASSERT_TRUE(RunUntil([&] {
        record();
        return records[Killer].joinedRoom == 1 && records[Survivor].joinedRoom == 1;
    }, 60 * 40));
    ASSERT_TRUE(killer.IsCompleted() && survivor.IsCompleted());
    int heartbeats = 0;
    for (const auto& body : transport->Bodies("ExecuteFunction"))
        if (body.value("FunctionName", "") == "Heartbeat") ++heartbeats;
    EXPECT_EQ(heartbeats, 2);
    // The killer's stale ticket went before its new one was made.
    EXPECT_EQ(transport->Bodies("CancelMatchmakingTicket").size(), 1u);
    ASSERT_EQ(creates.size(), 2u);
    // Read 3 s after creation, then every 6 s (plus the read's own time) until matched.
    ASSERT_EQ(polls.size(), 2u);
    std::vector<double> firstPolls;
    for (const auto& [ticket, times] : polls) {
        ASSERT_GE(times.size(), 2u) << ticket;
        firstPolls.push_back(times[0]);
        EXPECT_GE(times[1] - times[0], 6.0) << ticket;
        EXPECT_LT(times[1] - times[0], 6.3) << ticket;
    }
    std::sort(firstPolls.begin(), firstPolls.end());
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_GE(firstPolls[i] - creates[i].first, 3.0);
        EXPECT_LT(firstPolls[i] - creates[i].first, 3.3);
    }

    const auto room = In(Killer, [&] { return NetworkOf(Killer)->Session()->RoomId(); });
    EXPECT_EQ(In(Survivor, [&] { return NetworkOf(Survivor)->Session()->RoomId(); }), room);
    EXPECT_TRUE(In(Killer, [&] { return NetworkOf(Killer)->IsServer(); }));
    EXPECT_FALSE(In(Survivor, [&] { return NetworkOf(Survivor)->IsServer(); }));
    EXPECT_FALSE(records[Killer].stageAtJoin.empty());
    // The host set the stage before it said it joined; the client sees it too.
    EXPECT_TRUE(RunUntil([&] { return !In(Survivor, [&] { return NetworkOf(Survivor)->Session()->StageId.Get().ToString(); }).empty(); }, 600));
    EXPECT_EQ(records[Killer].statuses.front(), MatchMakerJob::SearchingStatus);
    EXPECT_EQ(records[Killer].statuses.back(), MatchMakerJob::MatchedStatus);

    // Go-to-room comes 2 s after the last notice.
    Notice(Killer);
    Advance(1.0);
    Notice(Survivor);
    const double lastNotice = Now();
    ASSERT_TRUE(RunUntil([&] { return InMatchRoom(Killer) && InMatchRoom(Survivor); }, 600));
    EXPECT_GE(Now() - lastNotice, 2.0);
    EXPECT_LT(Now() - lastNotice, 3.0);
    // The jobs outlive the scene change.
    ASSERT_NE(Live(Killer), nullptr);
    ASSERT_NE(Live(Survivor), nullptr);

    for (int client : {Killer, Survivor})
        In(client, [&] { NetworkOf(client)->Session()->Me()->NotifyReady(true); });
    ASSERT_TRUE(RunUntil([&] { return Live(Killer) == nullptr && Live(Survivor) == nullptr; }, 60 * 20));
    EXPECT_TRUE(RunUntil(
        [&] {
            return In(Killer, [] { return App::Instance()->CurrentSceneName(); }) == "InGameNetwork" &&
                   In(Survivor, [] { return App::Instance()->CurrentSceneName(); }) == "InGameNetwork";
        },
        60 * 20));
    EXPECT_EQ(records[Killer].aborted, 0);
    EXPECT_EQ(records[Survivor].aborted, 0);
}

TEST_F(MatchMakerJobRoadTest, TheHostsOwnCancelAfterTheMatchShowsNoShutdownNotice) {
    ASSERT_TRUE(MatchBoth());
    AwaitIn(Killer, [&] { return Live(Killer)->Cancel(); });
    RunFrames(3);
    EXPECT_EQ(Live(Killer), nullptr);
    // The client's room went away under it: that is an abort.
    EXPECT_TRUE(RunUntil([&] { return records[Survivor].aborted == 1; }, 600));
    EXPECT_TRUE(RunUntil([&] { return HasNotice(Survivor, "エラー: シャットダウンされました"); }, 300));
    // The host's own cancel is none.
    EXPECT_EQ(records[Killer].aborted, 0);
    EXPECT_FALSE(HasNotice(Killer, "エラー: シャットダウンされました"));
}

TEST_F(MatchMakerJobRoadTest, AClientThatNeverNoticesMakesTheHostCancelAtTheJoinTimeOut) {
    ASSERT_TRUE(MatchBoth());
    const double joined = Now();
    Notice(Killer);
    const double timeout = In(Killer, [] { return static_cast<double>(AppSetting::JoinRoomTimeout()); });
    Advance(timeout - 1.0 - (Now() - joined));
    EXPECT_NE(Live(Killer), nullptr);
    EXPECT_FALSE(InMatchRoom(Killer));
    ASSERT_TRUE(RunUntil([&] { return Live(Killer) == nullptr; }, 60 * 3));
    EXPECT_EQ(records[Killer].aborted, 0);
    EXPECT_TRUE(RunUntil([&] { return records[Survivor].aborted == 1; }, 600));
}

TEST_F(MatchMakerJobRoadTest, AClientThatLeavesBeforeTheStartMakesTheHostCancelAtOnce) {
    ASSERT_TRUE(MatchBoth());
    Notice(Killer);
    In(Survivor, [&] { NetworkOf(Survivor)->Shutdown(); });
    ASSERT_TRUE(RunUntil([&] { return Live(Killer) == nullptr; }, 120));
    EXPECT_EQ(records[Killer].aborted, 0);
}

TEST_F(MatchMakerJobRoadTest, OnceTheGameStartedALeaverNoLongerCancels) {
    ASSERT_TRUE(MatchBoth());
    Notice(Killer);
    Notice(Survivor);
    ASSERT_TRUE(RunUntil([&] { return InMatchRoom(Killer) && InMatchRoom(Survivor); }, 600));
    // All ready: the starter goes in; a second all-ready adds no second one.
    In(Killer, [&] { HostServer()->ForceSetAllPLayersReady(); });
    In(Killer, [&] { HostServer()->ForceSetAllPLayersReady(); });
    std::size_t starters = 0;
    In(Killer, [&] {
        for (const auto& module : HostServer()->Components()) {
            auto starter = std::dynamic_pointer_cast<Network::OrvikGameStarterServer>(module);
            if (!starter) continue;
            ++starters;
            // The stage was drawn at random: the starter records the one drawn.
            EXPECT_EQ(starter->StageId(), NetworkOf(Killer)->Session()->StageId.Get().ToString());
            EXPECT_FALSE(starter->StageId().empty());
        }
    });
    EXPECT_EQ(starters, 1u);
    // A cancel would shut the host's room down at once.
    Platform::Core::Ref<Network::OrvikNetwork> hostNetwork = NetworkOf(Killer);
    In(Survivor, [&] { NetworkOf(Survivor)->Shutdown(); });
    RunFrames(30);
    EXPECT_TRUE(hostNetwork);
    EXPECT_EQ(records[Killer].aborted, 0);
}

// A full room of the shipped "NormalMatch" queue: a killer and four survivors with characters a new
// account may play. The host draws the stage, and the battle start it records with the title's own
// "StartBattle" is accepted for every player, with that stage.
class MatchMakerJobFivePlayerRoadTest : public MatchMakerJobTestFixture {
protected:
    void SetUp() override {
        MatchMakerJobTestFixture::SetUp();
        for (int i = 0; i < Players; ++i) AddClient(i == 0 ? "Killer" : "Survivor" + std::to_string(i));
    }
    static constexpr int Players = 5;
};

TEST_F(MatchMakerJobFivePlayerRoadTest, TheDrawnStageReachesABattleStartTheBackendAccepts) {
    const CharacterWithSkin killer(CharacterId("4a64530e-3995-4c36-b25c-6730071a7bfd"),
                                   CharacterSkinId("9b325017-8628-4a66-a5d5-88772e25f18d"));
    const CharacterWithSkin survivor(CharacterId("42a9a3af-c89a-40f4-80d2-b0a2a432fb37"),
                                     CharacterSkinId("3bf33b96-8175-4747-9a46-d9a7cd7dc7ee"));
    std::vector<Platform::Async::Task<MatchMakerJob::Ticket>> starts;
    for (int i = 0; i < Players; ++i) starts.push_back(Start(i, "NormalMatch", i == 0, "", 0, i == 0 ? killer : survivor));
    for (auto& start : starts) ASSERT_TRUE(Await(std::move(start)));
    auto allOf = [&](auto&& test) {
        for (int i = 0; i < Players; ++i)
            if (!test(i)) return false;
        return true;
    };
    ASSERT_TRUE(RunUntil([&] { return allOf([&](int i) { return records[i].joinedRoom == 1; }); }, 60 * 60));
    const auto stage = In(0, [&] { return NetworkOf(0)->Session()->StageId.Get().ToString(); });
    ASSERT_FALSE(stage.empty());
    const auto match = In(0, [&] { return jobs[0]->CurrentMatchMakingSession()->MatchId(); });
    ASSERT_FALSE(match.empty());
    for (int i = 0; i < Players; ++i) Notice(i);
    ASSERT_TRUE(RunUntil([&] { return allOf([&](int i) { return InMatchRoom(i); }); }, 600));
    for (int i = 0; i < Players; ++i) In(i, [&] { NetworkOf(i)->Session()->Me()->NotifyReady(true); });
    ASSERT_TRUE(RunUntil(
        [&] {
            return allOf([&](int i) {
                return Live(i) == nullptr && In(i, [] { return App::Instance()->CurrentSceneName(); }) == "InGameNetwork";
            });
        },
        60 * 30));

    std::size_t accepted = 0;
    backend->RunServer([&](Services::Backend::ServerApi& api) {
        for (int i = 0; i < Players; ++i) {
            auto data = api.GetUserReadOnlyData(PlayerId(i), std::vector<std::string>{"BattleParticipation"});
            auto it = data.find("BattleParticipation");
            if (it == data.end()) continue;
            auto participation = nlohmann::json::parse(it->second.value);
            EXPECT_EQ(participation.value("StageId", ""), stage) << "player " << i;
            if (participation.value("MatchId", "") == match) ++accepted;
        }
    });
    EXPECT_EQ(accepted, static_cast<std::size_t>(Players)) << "StartBattle recorded the battle for every player";
    EXPECT_EQ(log->Count("the battle does not start"), 0);
    for (int i = 0; i < Players; ++i) EXPECT_EQ(records[i].aborted, 0) << "player " << i;
}

}  // namespace
}  // namespace Orvik::Testing
