#include <gtest/gtest.h>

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
#include "src/settings/AppSetting.h"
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
    std::shared_ptr<const SharedModels::BattleTeamNotification> Notice(const std::string& type, int from) {
        auto notice = std::make_shared<SharedModels::BattleTeamNotification>();
        notice->Type = type;
        notice->From = PlayerId(from);
        notice->Group = In(from, [&] { return Controller(from).CurrentTeam()->GroupKey().Id; });
        return notice;
    }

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
    In(b, [&] { Controller(b).OnTeamJoined().Subscribe([&](bool joined) { joinedOnB.push_back(joined); }); });

    FormTeam(a, {b});

    EXPECT_EQ(NoticeTexts(b), std::vector<std::string>{}) << "the notice goes once answered";
    EXPECT_TRUE(In(a, [&] { return Controller(a).IsLeader(); }));
    EXPECT_FALSE(In(b, [&] { return Controller(b).IsLeader(); }));
    EXPECT_EQ(joinedOnB, std::vector<bool>{true});
    EXPECT_TRUE(In(a, [&] { return Controller(a).Connected() && Controller(b).Connected(); }));
    std::vector<bool> states;
    In(b, [&] { Controller(b).OnConnectStateChanged().Subscribe([&](bool up) { states.push_back(up); }); });
    EXPECT_EQ(states, (std::vector<bool>{false, true})) << "a late subscriber hears false, then the state";
}

TEST_F(TeamControllerTest, AMemberWhoIsNotTheLeaderCannotInvite) {
    int a = AddPlayer("Alice"), b = AddPlayer("Bob"), c = AddPlayer("Carol");
    FormTeam(a, {b});

    std::vector<std::string> barriers;
    auto inviting = In(b, [&] { return Controller(b).Invite(PlayerId(c)); });
    EXPECT_THROW(AwaitNotingBarrier(b, inviting, barriers), std::exception);
    EXPECT_EQ(barriers, std::vector<std::string>{"通信中..."});
    EXPECT_EQ(BarrierText(b), "") << "the barrier closes on failure";
    RunFrames(120);
    EXPECT_TRUE(Notices(c).empty());
}

// An acceptance notice, or any team notice but an invitation, leaves the invitation on screen; a
// newer invitation replaces it.
TEST_F(TeamControllerTest, OnlyANewerInvitationReplacesTheNoticeOnScreen) {
    int a = AddPlayer("Alice"), b = AddPlayer("Bob"), c = AddPlayer("Carol");
    AwaitIn(a, [&] { return Controller(a).Invite(PlayerId(c)); });
    ASSERT_TRUE(WaitForNoticeFrom(c, "Alice"));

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
    EXPECT_EQ(In(c, [&] { return Controller(c).IncomingInvitations().size(); }), 2u);
}

// An invitation that arrives in the match room or during a battle shows once the player left it.
TEST_F(TeamControllerTest, AnInvitationWaitsUntilThePlayerLeavesTheRoomOrTheBattle) {
    enum class Place { Room, Battle };
    for (Place place : {Place::Room, Place::Battle}) {
        SCOPED_TRACE(place == Place::Room ? "room" : "battle");
        int inviter = AddPlayer(place == Place::Room ? "RoomHost" : "BattleHost");
        int invitee = AddPlayer("Guest");
        Platform::Core::GameObject* battle = nullptr;
        if (place == Place::Room) {
            LoadScene(invitee, RoomLikeScene);
            ASSERT_EQ(SceneName(invitee), "BattleMatchMakingRoom");
        } else {
            battle = In(invitee, [] {
                auto* go = Platform::Core::GameObject::Create("BattleSession");
                go->AddComponent<Network::BattleSession>();
                return go;
            });
        }

        AwaitIn(inviter, [&] { return Controller(inviter).Invite(PlayerId(invitee)); });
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
    auto before = In(b, [&] { return Controller(b).Session(); });
    auto channel = In(b, [&] { return before->TeamPubSubConnection(); });
    ASSERT_TRUE(channel);
    std::vector<bool> joined;
    In(b, [&] { Controller(b).OnTeamJoined().Subscribe([&](bool value) { joined.push_back(value); }); });

    AwaitIn(b, [&] { return Controller(b).InitializeSession(Session(b)); });

    EXPECT_NE(In(b, [&] { return Controller(b).Session(); }), before);
    EXPECT_FALSE(In(b, [&] { return Controller(b).AnyTeamJoined(); }));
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
        controller.OnChatMessage().Subscribe([&](const auto& message) {
            auto comment = std::dynamic_pointer_cast<const ChatMessagePlayerComment>(message);
            delivered.push_back(comment ? comment->Message : "other");
        });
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
    EXPECT_TRUE(In(a, [&] { return controller.CommentLog().empty(); }));
    AwaitIn(b, [&] { return Controller(b).Send("hello team"); });
    ASSERT_TRUE(RunUntil([&] { return In(a, [&] { return controller.CommentLog().size(); }) == 1u; }));
    EXPECT_EQ(In(a, [&] { return controller.CommentLog().front().Message; }), "hello team");
    EXPECT_EQ(In(a, [&] { return controller.CommentLog().front().PlayerId; }), PlayerId(b));
}

// The leader's queue moves a member into the matchmaking scene as a survivor, unless the member
// is searching already, in the room or in a battle.
TEST_F(TeamControllerTest, TheLeadersQueueOpensTheMatchMakingSceneOnlyForAnIdleMember) {
    int a = AddPlayer("Alice"), b = AddPlayer("Bob");
    FormTeam(a, {b});
    auto queue = AppSetting::MatchMakingQueueFor1VS2Debug();
    auto announce = [&] {
        auto arg = std::make_shared<BattleMatchMakingUIArg>();
        arg->Queue = queue;
        arg->Role = SharedModels::PlayerRole::Killer;
        In(a, [&] { Controller(a).SetMatchMakingSceneArg(arg); });
        AwaitIn(a, [&] { return Controller(a).RefreshMembers(); });
        RunFrames(120);
    };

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
    RunFrames(2);

    announce();
    ASSERT_TRUE(RunUntil([&] { return SceneName(b) == "BattleMatchMaking"; }));
    auto arg = MatchMakingSceneArg(b);
    ASSERT_TRUE(arg);
    EXPECT_EQ(arg->Queue, queue);
    EXPECT_EQ(arg->Role, SharedModels::PlayerRole::Survivor);
    EXPECT_FALSE(arg->StageId.has_value());
    EXPECT_EQ(arg->StageVariation, 0);
    EXPECT_EQ(SceneName(a), "Plain") << "the leader stays" ;
}

TEST_F(TeamControllerTest, AFailedJoinLeavesNoJobBehindAndTheNextStartRuns) {
    int a = AddPlayer("Alice");
    auto queue = AppSetting::MatchMakingQueueFor1VS2Debug();
    SharedModels::PlayerRank rank(0, 0);
    auto joining = In(a, [&] {
        return Controller(a).JoinMatchMakingTicket(CharacterWithSkin::Empty(), queue, "no-such-ticket", rank);
    });
    EXPECT_THROW(Await(joining), std::exception);
    RunFrames(5);
    EXPECT_EQ(In(a, [&] { return Controller(a).CurrentMatchMakerJob(); }), nullptr);
    EXPECT_EQ(In(a, [] { return MatchMaking::MatchMakerJob::Current(); }), nullptr) << "the job was cancelled";

    auto* job = AwaitIn(a, [&] {
        return Controller(a).StartMatchMaking(queue, false, rank, CharacterWithSkin::Empty(), "", 0);
    });
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(In(a, [&] { return Controller(a).CurrentMatchMakerJob(); }), job);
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

}  // namespace
}  // namespace Orvik::Testing
