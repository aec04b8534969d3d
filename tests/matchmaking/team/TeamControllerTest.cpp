/*
 * Runs the team controller of several clients against one shared backend and checks what each
 * player sees and may do: invitations and their notices, logins, team chat, the move into the
 * matchmaking scene, search jobs and the team's rank. Most tests start with AddPlayer, and those
 * about a standing team go on with FormTeam, after which both sides are connected. Calls expected
 * to fail are started inside the client and awaited outside, where the exception comes out. Checks
 * that something does not happen first run a stretch of frames, as they would pass at once
 * otherwise.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "src/data/ChatMessage.h"
#include "src/data/Notification.h"
#include "src/matchmaking/BattleMatchMakingUIArg.h"
#include "src/matchmaking/BattleTeam.h"
#include "src/matchmaking/BattleTeamSession.h"
#include "src/matchmaking/job/MatchMakerJob.h"
#include "src/network/BattleSession.h"
#include "src/pubsub/TeamPubSubConnection.h"
#include "services/backend/BackendService.h"
#include "services/backend/ServerApi.h"
#include "src/settings/AppSetting.h"
#include "src/settings/MatchMakingQueue.h"
#include "tests/matchmaking/team/TeamControllerFixture.h"

namespace Orvik::Testing {
namespace {

using MatchMaking::BattleTeamSessionController;
using SharedModels::ChatMessagePlayerComment;

// A chat payload the log does not keep.
class OtherChatMessage : public SharedModels::IChatMessageData {
public:
    std::string MessageType() const override { return "Stamp"; }
    std::string ToJson() const override { return R"({"MessageType":"Stamp"})"; }
};

class TeamControllerTest : public TeamControllerFixture {
protected:
    // The group is read from the sender's current team without a null check, so the sender must
    // have a team by then. In switches to the sender for that read, even when the caller is
    // already inside another client.
    std::shared_ptr<const SharedModels::BattleTeamNotification> Notice(const std::string& type, int from) {
        auto notice = std::make_shared<SharedModels::BattleTeamNotification>();
        notice->Type = type;
        notice->From = PlayerId(from);
        notice->Group = In(from, [&] { return Controller(from).CurrentTeam()->GroupKey().Id; });
        return notice;
    }

    // The player id is the same for all of these comments, so tests tell them apart by text.
    static std::shared_ptr<const ChatMessagePlayerComment> Comment(const std::string& text) {
        auto comment = std::make_shared<ChatMessagePlayerComment>();
        comment->PlayerId = "someone";
        comment->Message = text;
        return comment;
    }
};

TEST_F(TeamControllerTest, AcceptingTheNoticeMakesATeamLedByTheInviterWithBothChannelsUp) {
    int a = AddPlayer("Alice"), b = AddPlayer("Bob");
    std::vector<bool> joinedOnB;
    // Subscribed before the team forms, so that the whole run of join and leave values is caught.
    // Only the last value is checked further down, because a leave may be reported before the
    // join.
    In(b, [&] { Keep(Controller(b).OnTeamJoined().Subscribe([&](bool joined) { joinedOnB.push_back(joined); })); });

    FormTeam(a, {b});

    EXPECT_EQ(NoticeTexts(b), std::vector<std::string>{}) << "the notice goes once answered";
    EXPECT_TRUE(In(a, [&] { return Controller(a).IsLeader(); }));
    EXPECT_FALSE(In(b, [&] { return Controller(b).IsLeader(); }));
    ASSERT_FALSE(joinedOnB.empty());
    EXPECT_TRUE(joinedOnB.back()) << "after the leave that comes first";
    EXPECT_TRUE(In(a, [&] { return Controller(a).Connected() && Controller(b).Connected(); }));
    std::vector<bool> states;
    In(b, [&] { Keep(Controller(b).OnConnectStateChanged().Subscribe([&](bool up) { states.push_back(up); })); });
    EXPECT_EQ(states, (std::vector<bool>{false, true})) << "a late subscriber hears false, then the state";
}

TEST_F(TeamControllerTest, AMemberWhoIsNotTheLeaderCannotInvite) {
    int a = AddPlayer("Alice"), b = AddPlayer("Bob"), c = AddPlayer("Carol");
    FormTeam(a, {b});

    // In hands back the task without waiting for it. The refusal is thrown by Await, which is why
    // only the waiting stands inside the try.
    auto inviting = In(b, [&] { return Controller(b).Invite(PlayerId(c)); });
    try {
        Await(inviting);
        // Without this line an invitation that went through would let the test pass without a
        // word.
        ADD_FAILURE() << "a member invited";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "You are not leader");
    }
    EXPECT_TRUE(RunUntil([&] { return BarrierText(b).empty(); }, 120)) << "the barrier closes on failure";
    // Time for a notice to reach Carol if one had been sent after all; an immediate look would
    // find none in either case.
    RunFrames(120);
    EXPECT_TRUE(Notices(c).empty());
}

// An acceptance notice, or any team notice but an invitation, leaves the invitation on screen; a
// newer invitation replaces it.
TEST_F(TeamControllerTest, OnlyANewerInvitationReplacesTheNoticeOnScreen) {
    int a = AddPlayer("Alice"), b = AddPlayer("Bob"), c = AddPlayer("Carol");
    // Alice and Bob each open a screen of their own and lead separately, so Carol can hold an
    // invitation from both.
    for (int inviter : {a, b}) {
        OpenMatchMakingScreen(inviter);
        Befriend(inviter, c);
    }
    AwaitIn(a, [&] { return Controller(a).Invite(PlayerId(c)); });
    ASSERT_TRUE(WaitForNoticeFrom(c, "Alice"));

    // Handed straight to Carol's controller, without a trip through the backend. It comes from
    // Alice, whose invitation is on screen, and must neither remove that notice nor add a second
    // one.
    In(c, [&] { Controller(c).Notify(Notice(SharedModels::NotificationType::BattleTeamAcceptInvitation.data(), a)).Forget(); });
    RunFrames(60);
    ASSERT_EQ(NoticeTexts(c).size(), 1u);
    EXPECT_NE(NoticeTexts(c).front().find("Alice"), std::string::npos);

    AwaitIn(b, [&] { return Controller(b).Invite(PlayerId(c)); });
    ASSERT_TRUE(WaitForNoticeFrom(c, "Bob"));
    RunFrames(30);
    auto texts = NoticeTexts(c);
    ASSERT_EQ(texts.size(), 1u) << "one notice at a time";
    EXPECT_NE(texts.front().find("Bob"), std::string::npos);

    // Holding it puts the notice away; the invitation stays in the list.
    In(c, [&] { Press(*Notices(c).front(), "pend"); });
    ASSERT_TRUE(RunUntil([&] { return Notices(c).empty(); }));
    AwaitIn(c, [&] { return Controller(c).Session()->RefreshOpportunities(); });
    // Two, although only Bob's notice was put on hold: being replaced on screen did not remove
    // Alice's invitation from the list.
    EXPECT_EQ(In(c, [&] { return Controller(c).IncomingInvitations().size(); }), 2u);
}

// An invitation that arrives in the match room or during a battle shows once the player left it.
TEST_F(TeamControllerTest, AnInvitationWaitsUntilThePlayerLeavesTheRoomOrTheBattle) {
    enum class Place { Room, Battle };
    // Clients of the first round stay alive during the second, so each round adds a new pair with
    // its own names. WaitForNoticeFrom then cannot match an inviter of the other round.
    for (Place place : {Place::Room, Place::Battle}) {
        SCOPED_TRACE(place == Place::Room ? "room" : "battle");
        int inviter = AddPlayer(place == Place::Room ? "RoomHost" : "BattleHost");
        int invitee = AddPlayer(place == Place::Room ? "RoomGuest" : "BattleGuest");
        Platform::Core::GameObject* battle = nullptr;
        if (place == Place::Room) {
            LoadScene(invitee, RoomLikeScene);
            ASSERT_EQ(SceneName(invitee), "BattleMatchMakingRoom");
        } else {
            // A bare object with a BattleSession component is enough for the controller to treat
            // the player as in a battle; no match is run. The pointer stays null in the room
            // round, which ends by loading a scene instead.
            battle = In(invitee, [] {
                auto* go = Platform::Core::GameObject::Create("BattleSession");
                go->AddComponent<Network::BattleSession>();
                return go;
            });
        }

        OpenMatchMakingScreen(inviter);
        Befriend(inviter, invitee);
        AwaitIn(inviter, [&] { return Controller(inviter).Invite(PlayerId(invitee)); });
        // Long enough for a notice to arrive and fade in, so that finding none means it was held
        // back rather than late.
        RunFrames(300);
        EXPECT_TRUE(Notices(invitee).empty()) << "held back";

        if (place == Place::Room) LoadScene(invitee, PlainScene);
        else In(invitee, [&] { Platform::Core::Object::Destroy(battle); });
        EXPECT_TRUE(WaitForNoticeFrom(invitee, names[inviter]));
    }
}

TEST_F(TeamControllerTest, ALoginLeavesATeamLeftOverAndDisposesTheSessionBefore) {
    int a = AddPlayer("Alice"), b = AddPlayer("Bob");
    FormTeam(a, {b});
    // Both handles are taken before the second login. Afterwards the controller gives out a new
    // session, and the old one and its channel can be examined only through these.
    auto before = In(b, [&] { return Controller(b).Session(); });
    auto channel = In(b, [&] { return before->TeamPubSubConnection(); });
    ASSERT_TRUE(channel);
    std::vector<bool> joined;
    In(b, [&] { Keep(Controller(b).OnTeamJoined().Subscribe([&](bool value) { joined.push_back(value); })); });

    // Logs in again with the same backend session, so the difference between old and new lies in
    // the controller's session object, not in the player.
    AwaitIn(b, [&] { return Controller(b).InitializeSession(Session(b)); });

    EXPECT_NE(In(b, [&] { return Controller(b).Session(); }), before);
    EXPECT_FALSE(In(b, [&] { return Controller(b).AnyTeamJoined(); }));
    // A single false: subscribing did not replay the joined state that held at that moment, and
    // the login reported the leave once.
    EXPECT_EQ(joined, std::vector<bool>{false});
    EXPECT_FALSE(before->TeamPubSubConnection()) << "the old session's channel is closed";
    EXPECT_FALSE(channel->IsConnected());
    // The leader's refresh sees one member.
    AwaitIn(a, [&] { return Controller(a).RefreshMembers(); });
    EXPECT_EQ(In(a, [&] { return Controller(a).CurrentTeam()->Members().size(); }), 1u);
}

TEST_F(TeamControllerTest, TheCommentLogKeepsTheLastHundredAndIsClearedAtEachJoin) {
    int a = AddPlayer("Alice"), b = AddPlayer("Bob");
    auto& controller = Controller(a);
    std::vector<std::string> delivered;
    In(a, [&] {
        Keep(controller.OnChatMessage().Subscribe([&](const auto& message) {
            auto comment = std::dynamic_pointer_cast<const ChatMessagePlayerComment>(message);
            delivered.push_back(comment ? comment->Message : "other");
        }));
        // Comments "0" to "100" are 101 entries for a log of 100, so "0" drops out and the log
        // runs from "1" to "100". The payload of another kind then reaches subscribers but not the
        // log, which makes 102 deliveries.
        for (int i = 0; i < 101; ++i) controller.ReceiveChatMessage(Comment(std::to_string(i)));
        controller.ReceiveChatMessage(std::make_shared<OtherChatMessage>());
    });
    auto log = In(a, [&] { return controller.CommentLog(); });
    ASSERT_EQ(log.size(), 100u);
    EXPECT_EQ(log.front().Message, "1");
    EXPECT_EQ(log.back().Message, "100");
    ASSERT_EQ(delivered.size(), 102u) << "other kinds are passed on too";
    EXPECT_EQ(delivered.back(), "other");

    // Sending while the team channel is down sends nothing.
    AwaitIn(a, [&] { return controller.Send("nobody hears"); });

    FormTeam(a, {b});
    // Alice leads this team and did not accept an invitation, yet her hundred comments are gone
    // too: the clearing applies to the inviter's side as well.
    EXPECT_TRUE(In(a, [&] { return controller.CommentLog().empty(); }));
    AwaitIn(b, [&] { return Controller(b).Send("hello team"); });
    ASSERT_TRUE(RunUntil([&] { return In(a, [&] { return controller.CommentLog().size(); }) == 1u; }));
    EXPECT_EQ(In(a, [&] { return controller.CommentLog().front().Message; }), "hello team");
    // The comment arrives under the sender's id, so the leader can tell who wrote it.
    EXPECT_EQ(In(a, [&] { return controller.CommentLog().front().PlayerId; }), PlayerId(b));
}

// The leader's queue moves a member into the matchmaking scene as a survivor, unless the member
// is searching already, in the room or in a battle.
TEST_F(TeamControllerTest, TheLeadersQueueOpensTheMatchMakingSceneOnlyForAnIdleMember) {
    int a = AddPlayer("Alice"), b = AddPlayer("Bob");
    auto queue = AppSetting::MatchMakingQueueFor1VS2Debug();
    // Searching alone when the team forms: the announcement at the join finds a job running.
    auto* job = AwaitIn(b, [&] {
        return Controller(b).StartMatchMaking(queue, false, SharedModels::PlayerRank(0, 0), CharacterWithSkin::Empty(), "", 0);
    });
    ASSERT_NE(job, nullptr);
    FormTeam(a, {b});
    // The announcement made at the join gets its time to act before the scene is checked.
    RunFrames(120);
    EXPECT_NE(SceneName(b), "BattleMatchMaking") << "searching";
    // The job has to be gone before the next steps; otherwise it could be what keeps Bob in place,
    // and the room and battle checks would prove nothing.
    AwaitIn(b, [&] { return Controller(b).CancelMatchMaking(); });
    auto announce = [&] {
        auto arg = std::make_shared<BattleMatchMakingUIArg>();
        arg->Queue = queue;
        // Killer is chosen against the Survivor expected at the end: if the member simply took
        // over the leader's role, that check would fail.
        arg->Role = SharedModels::PlayerRole::Killer;
        In(a, [&] { Controller(a).SetMatchMakingSceneArg(arg); });
        // The new argument is followed by a member refresh on the leader, and then Bob's client
        // gets frames to react. Each call makes a new argument object, so no round reuses the one
        // before.
        AwaitIn(a, [&] { return Controller(a).RefreshMembers(); });
        RunFrames(120);
    };

    // The blocking states are tried one at a time: first the room, then a battle in a plain scene,
    // then neither. Only the last may move Bob.
    LoadScene(b, RoomLikeScene);
    announce();
    EXPECT_EQ(SceneName(b), "BattleMatchMakingRoom") << "in the room";

    LoadScene(b, PlainScene);
    auto* battle = In(b, [] {
        auto* go = Platform::Core::GameObject::Create("BattleSession");
        go->AddComponent<Network::BattleSession>();
        return go;
    });
    announce();
    EXPECT_EQ(SceneName(b), "Plain") << "in a battle";
    In(b, [&] { Platform::Core::Object::Destroy(battle); });
    // The destroyed battle object gets two frames to go, so that the last announcement finds the
    // member idle.
    RunFrames(2);

    announce();
    ASSERT_TRUE(RunUntil([&] { return SceneName(b) == "BattleMatchMaking"; }));
    auto arg = MatchMakingSceneArg(b);
    ASSERT_TRUE(arg);
    EXPECT_EQ(arg->Queue, queue);
    EXPECT_EQ(arg->Role, SharedModels::PlayerRole::Survivor);
    // The member's argument names no stage and keeps variation 0.
    EXPECT_FALSE(arg->StageId.has_value());
    EXPECT_EQ(arg->StageVariation, 0);
    EXPECT_NE(SceneName(a), "BattleMatchMaking") << "the leader is not moved";
}

// A start or a join that fails leaves no job behind to refuse the next start.
TEST_F(TeamControllerTest, AFailedStartOrJoinLeavesNoJobBehind) {
    int a = AddPlayer("Alice");
    auto queue = AppSetting::MatchMakingQueueFor1VS2Debug();
    // A queue the matchmaking service does not know: its first request fails.
    auto unknown = MatchMakingQueue::FromJson(
        R"({"queueName":"NoSuchQueue","isRankMatch":false,"minUsers":3,"maxUsers":3,"maxTeamMembers":2,"timeOutInSeconds":60,
            "displayName":{"table":"Settings","entry":"QueueDebug1VS2Match"}})",
        "Test/NoSuchQueue");
    SharedModels::PlayerRank rank(0, 0);
    // Each entry breaks one thing only: the start uses a queue name the service does not know, the
    // join uses a known queue with a ticket that does not exist. They are stored as functions so
    // that each runs inside the client in its own turn.
    std::vector<std::function<Platform::Async::Task<MatchMaking::MatchMakerJob*>()>> failing{
        [&] { return Controller(a).StartMatchMaking(unknown, false, rank, CharacterWithSkin::Empty(), "", 0); },
        [&] { return Controller(a).JoinMatchMakingTicket(CharacterWithSkin::Empty(), queue, "no-such-ticket", rank); },
    };
    for (std::size_t i = 0; i < failing.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "start" : "join");
        auto attempt = In(a, failing[i]);
        EXPECT_THROW(Await(attempt), std::exception);
        RunFrames(5);
        // Two places are checked, since a job could linger in either: the controller's own
        // reference and the client's current job.
        EXPECT_EQ(In(a, [&] { return Controller(a).CurrentMatchMakerJob(); }), nullptr);
        EXPECT_EQ(In(a, [] { return MatchMaking::MatchMakerJob::Current(); }), nullptr) << "the job was cancelled";
    }

    // The same controller now starts on a known queue, which a job left over from the failures
    // would have refused.
    auto* job = AwaitIn(a, [&] { return Controller(a).StartMatchMaking(queue, false, rank, CharacterWithSkin::Empty(), "", 0); });
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(In(a, [&] { return Controller(a).CurrentMatchMakerJob(); }), job);
    // The first job is still running, so this start must be refused with an exception and not
    // answered with the existing job.
    auto again = In(a, [&] { return Controller(a).StartMatchMaking(queue, false, rank, CharacterWithSkin::Empty(), "", 0); });
    try {
        Await(again);
        ADD_FAILURE() << "a second start while the job runs";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Another matchmaking job is running");
    }
    AwaitIn(a, [&] { return Controller(a).CancelMatchMaking(); });
    RunFrames(5);
    EXPECT_EQ(In(a, [&] { return Controller(a).CurrentMatchMakerJob(); }), nullptr);
}

// The refusal speaks of readiness, not of leadership as Invite's does. Nobody has reported ready
// here: FormTeam gives the leader a screen argument but leaves the ready state alone.
TEST_F(TeamControllerTest, AMemberCannotStart) {
    int a = AddPlayer("Alice"), b = AddPlayer("Bob");
    FormTeam(a, {b});
    auto queue = AppSetting::MatchMakingQueueFor1VS2Debug();
    auto starting = In(b, [&] {
        return Controller(b).StartMatchMaking(queue, false, SharedModels::PlayerRank(0, 0), CharacterWithSkin::Empty(), "", 0);
    });
    try {
        Await(starting);
        ADD_FAILURE() << "a member started";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Some player is not ready");
    }
    EXPECT_EQ(In(b, [&] { return Controller(b).CurrentMatchMakerJob(); }), nullptr);
}

// The team's rank is the highest grade among the members and, within it, the largest number; the
// queue's rank flag alone chooses which rate counts.
TEST_F(TeamControllerTest, TheTeamRankIsTheLastOfTheMembersRanksSorted) {
    int a = AddPlayer("Alice"), b = AddPlayer("Bob");
    // Only the two survivor rates vary; the killer rates and the battle count are equal for both
    // players, so they cannot explain a difference in the result.
    auto profile = [](int battleRate, int rankRate) {
        return R"({"SurvivorBattleRate":)" + std::to_string(battleRate) + R"(,"SurvivorRankRate":)" + std::to_string(rankRate) +
               R"(,"KillerBattleRate":2500,"KillerRankRate":2500,"TotalBattleCount":100})";
    };
    // The profiles are stored before the team forms, so the member reads at the join already find
    // them. They are public because a team's rank draws on the other player's profile too.
    backend->RunServer([&](Services::Backend::ServerApi& server) {
        server.UpdateUserReadOnlyData(PlayerId(a), {{"PublicProfile", profile(1000, 500)}}, Services::Backend::UserDataPermission::Public);
        server.UpdateUserReadOnlyData(PlayerId(b), {{"PublicProfile", profile(800, 600)}}, Services::Backend::UserDataPermission::Public);
    });
    FormTeam(a, {b});
    // A member refresh empties the member list while it reads it again: let those of the join end.
    RunFrames(180);

    struct Case {
        std::shared_ptr<const MatchMakingQueue> queue;
        SharedModels::PlayerRankGrade grade;
        int number;
    };
    // Alice has the higher battle rate (1000 against 800), Bob the higher rank rate (600 against
    // 500). The debug queue goes by battle rate and gives Gold 3, the rank queue by rank rate and
    // gives Gold 5, so a mix-up of the two rates fails at least one case.
    for (const auto& [queue, grade, number] : {Case{AppSetting::MatchMakingQueueFor1VS2Debug(), SharedModels::PlayerRankGrade::Gold, 3},
                                               Case{AppSetting::RankMatchMakingQueue(), SharedModels::PlayerRankGrade::Gold, 5}}) {
        SCOPED_TRACE(queue->QueueName());
        // Leader and member are both asked, as each works the rank out in its own client and must
        // reach the same answer.
        for (int client : {a, b}) {
            auto rank = AwaitIn(client, [&] { return Controller(client).GetTeamRank(queue); });
            ASSERT_TRUE(rank.has_value());
            EXPECT_EQ(rank->Grade(), grade);
            EXPECT_EQ(rank->Number(), number);
        }
    }
}

}  // namespace
}  // namespace Orvik::Testing
