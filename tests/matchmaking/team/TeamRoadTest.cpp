#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/reactive/Disposables.h"
#include "services/backend/BackendService.h"
#include "services/backend/ServerApi.h"
#include "src/app/App.h"
#include "src/matchmaking/BattleTeam.h"
#include "src/matchmaking/BattleTeamSession.h"
#include "src/matchmaking/job/MatchMakerJob.h"
#include "src/network/BattleSession.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/pubsub/TeamMessageData.h"
#include "src/settings/AppSetting.h"
#include "tests/matchmaking/team/TeamControllerFixture.h"
#include "tests/testing/backend/RecordingTransport.h"

namespace Orvik::Testing {
namespace {

using MatchMaking::MatchMakerJob;

class TeamRoadTest : public TeamControllerFixture {
protected:
    void BeforeBoot() override {
        TeamControllerFixture::BeforeBoot();
        AddBattleScenes();
    }
};

// A leader and a friend form a team, search together as survivors and meet a killer: one match
// hosted by the killer, every job in the room, all ready, and the battle on all three clients.
TEST_F(TeamRoadTest, ATeamOfTwoMeetsAKillerAndTheBattleStartsOnAllThree) {
    int a = AddPlayer("Alice"), b = AddPlayer("Bob"), c = AddPlayer("Carol");
    backend->RunServer([&](Services::Backend::ServerApi& server) {
        server.SetFriendTags(PlayerId(a), PlayerId(b), {"_friend"});
        server.SetFriendTags(PlayerId(b), PlayerId(a), {"_friend"});
    });

    // The invitation from Alice's matchmaking screen: the team is made with her leading; Bob's
    // notice names her.
    OpenMatchMakingScreen(a);
    AwaitIn(a, [&] { return Controller(a).Invite(PlayerId(b)); });
    ASSERT_TRUE(In(a, [&] { return Controller(a).IsLeader(); }));
    ASSERT_TRUE(WaitForNoticeFrom(b, "Alice"));
    std::vector<int> refreshes(2, 0);
    for (int client : {a, b})
        In(client, [&] { Keep(Controller(client).OnMemberChanged().Subscribe([&, client](auto) { ++refreshes[client]; })); });
    In(b, [&] { Press(*Notices(b).front(), "accept"); });
    ASSERT_TRUE(WaitForTeam({a, b}, 2));
    EXPECT_TRUE(RunUntil([&] { return refreshes[a] > 0 && refreshes[b] > 0; })) << "both read the members again";
    // The leader's queue takes Bob into the matchmaking scene as a survivor.
    ASSERT_TRUE(RunUntil([&] { return SceneName(b) == "BattleMatchMaking"; }));
    EXPECT_EQ(MatchMakingSceneArg(b)->Queue->QueueName(), "Debug1VS2Match");
    EXPECT_EQ(MatchMakingSceneArg(b)->Role, SharedModels::PlayerRole::Survivor);

    // Both matchmaking screens open: the leader may start once both announced themselves.
    auto queue = In(a, [] { return AppSetting::GetMatchMakingQueueFromName("Debug1VS2Match"); });
    std::optional<bool> mayStart;
    In(a, [&] { Keep(Controller(a).OnReadyToStartMatchMaking().Subscribe([&](bool value) { mayStart = value; })); });
    std::vector<TeamMessageStartMatchMaking> startsOnB;
    Platform::Core::Ref<MatchMakerJob> jobOfB;
    In(b, [&] {
        // What B's open matchmaking screen does with the leader's start.
        Keep(Controller(b).OnStartMatchMakingRequested().Subscribe([&](const TeamMessageStartMatchMaking& start) {
            startsOnB.push_back(start);
            if (start.Leader.Id == Entity(b).Id) return;
            auto joining = Controller(b).JoinMatchMakingTicket(CharacterWithSkin::Empty(), AppSetting::GetMatchMakingQueueFromName(start.Queue),
                                                               start.TicketId, SharedModels::PlayerRank(0, 0));
            joining.OnCompleted([&, joining] {
                if (!joining.Exception()) jobOfB = joining.GetResult();
            });
        }));
    });
    for (int client : {a, b}) In(client, [&] { Controller(client).SetMatchMakingReady(true); });
    ASSERT_TRUE(RunUntil([&] { return mayStart == true; }));
    EXPECT_TRUE(In(a, [&] { return Controller(a).Session()->CanStartMatchMaking(); }));

    EXPECT_TRUE(AwaitInRealTime(a, [&] { return Controller(a).CheckAllMembersAlive(); }));

    transport->sent.clear();
    auto* jobOfA = AwaitIn(a, [&] {
        return Controller(a).StartMatchMaking(queue, false, SharedModels::PlayerRank(0, 0), CharacterWithSkin::Empty(), "", 0);
    });
    ASSERT_NE(jobOfA, nullptr);
    auto created = transport->Bodies("CreateMatchmakingTicket");
    ASSERT_EQ(created.size(), 1u);
    ASSERT_EQ(created[0]["MembersToMatchWith"].size(), 1u);
    EXPECT_EQ(created[0]["MembersToMatchWith"][0]["Id"], Entity(b).Id);
    EXPECT_EQ(created[0]["Creator"]["Attributes"]["DataObject"]["Rank"], 0) << "the team rank of two beginners";
    ASSERT_TRUE(RunUntil([&] { return !startsOnB.empty() && jobOfB; }));
    EXPECT_EQ(startsOnB.front().Leader.Id, Entity(a).Id);
    EXPECT_EQ(transport->Bodies("JoinMatchmakingTicket").size(), 1u);

    auto* jobOfC = AwaitIn(c, [&] {
        return Controller(c).StartMatchMaking(queue, true, SharedModels::PlayerRank(0, 0), CharacterWithSkin::Empty(), "", 0);
    });
    ASSERT_NE(jobOfC, nullptr);

    // One match: every job joins the room the killer hosts, and says so once it showed the line-up.
    std::vector<MatchMakerJob*> jobs{jobOfA, jobOfB.get(), jobOfC};
    std::vector<int> joined(3, 0);
    for (int client : {a, b, c})
        In(client, [&] { Keep(jobs[client]->OnJoinedRoom().Subscribe([&, client](const auto&) { ++joined[client]; })); });
    ASSERT_TRUE(RunUntil([&] { return joined[a] && joined[b] && joined[c]; }, 60 * 60));
    auto room = In(c, [&] { return jobs[c]->OrvikNetwork()->Session()->RoomId(); });
    for (int client : {a, b}) EXPECT_EQ(In(client, [&] { return jobs[client]->OrvikNetwork()->Session()->RoomId(); }), room);
    EXPECT_TRUE(In(c, [&] { return jobs[c]->OrvikNetwork()->IsServer(); })) << "the killer hosts";
    for (int client : {a, b, c}) In(client, [&] { jobs[client]->NotifyJoinedRoom(); });

    // The host sends everyone to the room; all ready there starts the battle.
    ASSERT_TRUE(RunUntil([&] {
        for (int client : {a, b, c})
            if (SceneName(client) != "BattleMatchMakingRoom") return false;
        return true;
    }, 60 * 10));
    for (int client : {a, b, c}) In(client, [&] { jobs[client]->OrvikNetwork()->Session()->Me()->NotifyReady(true); });
    EXPECT_TRUE(RunUntil([&] {
        for (int client : {a, b, c})
            if (!In(client, [] { return Network::BattleSession::Instance() != nullptr; })) return false;
        return true;
    }, 60 * 30));
}

}  // namespace
}  // namespace Orvik::Testing
