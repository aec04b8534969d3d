/*
 * Drives several clients in one process through the life of a matchmaking team: forming it,
 * getting ready, starting, checking who is alive, trimming and leaving. AddPlayer pairs a client
 * with a session and records what its streams report, and FormTeam joins such players into one
 * settled team. Calls into a session run inside its own client's engine, through In, With or
 * AwaitIn. Messages need frames to arrive, so the tests wait with RunUntil for a state or a log
 * line. SendRaw puts hand-made messages on a member's channel, to show that receivers judge a
 * message by who sent it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "services/backend/BackendService.h"
#include "services/backend/ServerApi.h"
#include "src/matchmaking/BattleMatchMakingUIArg.h"
#include "src/matchmaking/BattleTeam.h"
#include "src/matchmaking/BattleTeamPlayer.h"
#include "src/matchmaking/BattleTeamSession.h"
#include "src/settings/MatchMakingQueue.h"
#include "tests/testing/ClientsFixture.h"

namespace Orvik::Testing {
namespace {

using MatchMaking::BattleTeamSession;
using Platform::Backend::EntityKey;

// One client's team session and what its streams told.
struct Player {
    int client = 0;
    std::shared_ptr<BattleTeamSession> session;
    // These lists keep the notices in arrival order, so a test can check the latest one as well as
    // how many came.
    std::vector<bool> joined;
    std::vector<std::string> queues;
    std::vector<std::string> startedTickets;
};

class BattleTeamSessionTest : public ClientsFixture {
protected:
    void TearDown() override {
        // Each session is disposed inside its own engine, and before the base class destroys the
        // engines.
        for (auto& p : players) In(p->client, [&] { p->session->Dispose(); });
        // Cleared only after the disposals, because the stream callbacks hold raw pointers to
        // these players.
        players.clear();
        ClientsFixture::TearDown();
    }

    // A queue for two to five users whose team limit is the argument; Arg(3) ends the JSON with
    // "maxTeamMembers":3}.
    static std::shared_ptr<const BattleMatchMakingUIArg> Arg(int maxTeamMembers) {
        auto arg = std::make_shared<BattleMatchMakingUIArg>();
        arg->Queue = MatchMakingQueue::FromJson(
            R"({"queueName":"TeamQueue","minUsers":2,"maxUsers":5,"maxTeamMembers":)" + std::to_string(maxTeamMembers) + "}",
            "TeamQueue");
        return arg;
    }

    Player& AddPlayer() {
        // Held by pointer so that the address survives growth of the vector: the callbacks below
        // capture it, and tests keep a Player& while they add more players.
        auto player = std::make_unique<Player>();
        auto* p = player.get();
        p->client = AddClient();
        // The subscriptions are made before any team exists, so the very first notice is recorded
        // too.
        In(p->client, [&] {
            p->session = BattleTeamSession::Create(Session(p->client));
            p->session->SetCurrentMatchMakingSceneArg(Arg(3));
            p->session->Add(p->session->OnTeamJoined().Subscribe([p](bool joined) { p->joined.push_back(joined); }));
            p->session->Add(p->session->OnMatchMakingQueueNotified().Subscribe([p](const std::string& q) { p->queues.push_back(q); }));
            p->session->Add(p->session->OnStartMatchMakingRequested().Subscribe(
                [p](const TeamMessageStartMatchMaking& start) { p->startedTickets.push_back(start.TicketId); }));
        });
        players.push_back(std::move(player));
        return *p;
    }

    template <class F>
    auto With(Player& p, F&& fn) {
        return In(p.client, std::forward<F>(fn));
    }

    // Counts the members as this client sees them, which may lag behind the others. Having no team
    // counts as 0.
    std::size_t MemberCount(Player& p) {
        return With(p, [&] {
            auto team = p.session->CurrentTeam();
            return team ? team->Members().size() : 0u;
        });
    }

    // A team led by the first player; each other one is invited and accepts.
    void FormTeam(const std::vector<Player*>& team) {
        Player& leader = *team.front();
        AwaitIn(leader.client, [&] { return leader.session->CreateTeam(); });
        for (std::size_t i = 1; i < team.size(); ++i) {
            Player& member = *team[i];
            // A leader invites only friends.
            backend->RunServer([&](Services::Backend::ServerApi& server) {
                server.SetFriendTags(PlayerId(leader.client), PlayerId(member.client), {"_friend"});
                server.SetFriendTags(PlayerId(member.client), PlayerId(leader.client), {"_friend"});
            });
            // The order matters: the invitation must exist before the member refreshes, and the
            // refresh must finish before the list that AcceptInvitation takes its first entry from
            // is read.
            AwaitIn(leader.client, [&] { return leader.session->Invite(PlayerId(member.client)); });
            AwaitIn(member.client, [&] { return member.session->RefreshOpportunities(); });
            AwaitIn(member.client, [&] {
                return member.session->AcceptInvitation(member.session->BattleTeamPlayer()->Invitations().at(0));
            });
        }
        // Waits for every client's own view. With three players, all three must count 3, not just
        // the leader.
        ASSERT_TRUE(RunUntil([&] {
            return std::all_of(team.begin(), team.end(), [&](Player* p) { return MemberCount(*p) == team.size(); });
        }));
        RunFrames(30);  // the refreshes that the joins started settle
    }

    // Sends over the player's own channel whatever it is given, as a modified client would.
    void SendRaw(Player& p, const TeamMessage& message) {
        With(p, [&] {
            // The player must be in a team with an open channel here. The send is not awaited, so
            // callers wait for its effect instead.
            auto group = p.session->CurrentTeam()->GroupKey().Id;
            p.session->TeamPubSubConnection()->SendTeamMessage(group, message).Forget();
        });
    }
    // Wraps a payload and passes it on. A TeamMessage fits both overloads equally well and the
    // non-template one wins, so the inner call does not recurse.
    template <class Payload>
    void SendRaw(Player& p, const Payload& payload) {
        SendRaw(p, TeamMessage::Create(payload));
    }

    std::vector<std::unique_ptr<Player>> players;
};

TEST_F(BattleTeamSessionTest, APlayerAloneMayStartAndALoneLeaderBecomesReadyThroughItsOwnEcho) {
    auto& a = AddPlayer();
    With(a, [&] {
        EXPECT_TRUE(a.session->CanStartMatchMaking());
        EXPECT_FALSE(a.session->FullFilled());
        a.session->SetCurrentMatchMakingSceneArg(nullptr);
        // With no queue chosen the team size falls back to 1; the next line restores the limit of
        // 3.
        EXPECT_EQ(a.session->MaxTeamSize(), 1);
        a.session->SetCurrentMatchMakingSceneArg(Arg(3));
        // Nothing to say this on yet.
        a.session->SetMatchMakingReady(true);
    });
    EXPECT_TRUE(log->Contains("SetMatchMakingReady True"));
    EXPECT_TRUE(AwaitInRealTime(a.client, [&] { return a.session->CheckAllMembersAlive(); }));
    AwaitIn(a.client, [&] { return a.session->LeaveTeam(); });
    // Leaving without a team still reports one false. CreateTeam leaves first as well, which adds
    // the second false before the true.
    EXPECT_EQ(a.joined, std::vector<bool>{false});

    AwaitIn(a.client, [&] { return a.session->CreateTeam(); });
    EXPECT_EQ(a.joined, (std::vector<bool>{false, false, true})) << "creating leaves any team first";
    // The player enters the ready set only when its own message comes back over the channel, so
    // this takes some frames.
    ASSERT_TRUE(RunUntil([&] { return With(a, [&] { return a.session->ReadyMatchMakingPlayers().count(PlayerId(a.client)) == 1; }); }));
    EXPECT_TRUE(With(a, [&] { return a.session->IsLeader() && a.session->CanStartMatchMaking(); }));
}

TEST_F(BattleTeamSessionTest, OnlyTheLeaderStartsAndNoMemberSpeaksForAnother) {
    // The declarators are evaluated from left to right, so a is client 0, b client 1 and c client
    // 2.
    auto &a = AddPlayer(), &b = AddPlayer(), &c = AddPlayer();
    FormTeam({&a, &b, &c});
    EXPECT_TRUE(With(a, [&] { return a.session->IsLeader(); }));
    // The leader's word after the last join may still be on its way to b.
    const auto teamQueues = [&] { return std::count(b.queues.begin(), b.queues.end(), "TeamQueue"); };
    // The result is not checked here because the count is judged on the next line. Two are due:
    // one after b's own join and one after c's.
    RunUntil([&] { return teamQueues() >= 2; });
    EXPECT_EQ(teamQueues(), 2) << "the leader's queue after each join";

    for (auto* p : {&a, &b, &c}) With(*p, [&] { p->session->SetMatchMakingReady(true); });
    ASSERT_TRUE(RunUntil([&] { return With(a, [&] { return a.session->CanStartMatchMaking(); }); }));
    EXPECT_FALSE(With(b, [&] { return b.session->CanStartMatchMaking(); })) << "a member never may";

    // B, a member, claims C is not ready, starts the team on a ticket of its own and moves it to
    // another queue.
    const int dropsBefore = log->Count("Team message dropped");
    TeamMessageNotifyReadyMatchMaking notReady;
    notReady.PlayerId = PlayerId(c.client);
    notReady.Ready = false;
    SendRaw(b, notReady);
    TeamMessageStartMatchMaking start;
    // The payload names the real leader, but it travels on b's channel. Being dropped shows that
    // the claim inside a message does not count.
    start.Leader = Entity(a.client);
    start.TicketId = "forged";
    start.Queue = "TeamQueue";
    SendRaw(b, start);
    TeamMessageNotifyMatchMakingQueue queue;
    queue.QueueName = "Elsewhere";
    SendRaw(b, queue);
    // Three forged messages, each dropped by all three clients, b's own echo included, make 9.
    ASSERT_TRUE(RunUntil([&] { return log->Count("Team message dropped") >= dropsBefore + 9; }));

    EXPECT_TRUE(With(a, [&] { return a.session->ReadyMatchMakingPlayers().count(PlayerId(c.client)) == 1; }));
    EXPECT_TRUE(With(a, [&] { return a.session->CanStartMatchMaking(); }));
    for (auto* p : {&a, &b, &c}) {
        EXPECT_TRUE(p->startedTickets.empty());
        EXPECT_EQ(std::count(p->queues.begin(), p->queues.end(), "Elsewhere"), 0);
    }

    // What does not parse changes nothing and stops nothing.
    SendRaw(b, TeamMessage{"Bogus", "{}"});
    // One log line from each of the three clients.
    ASSERT_TRUE(RunUntil([&] { return log->Count("Unknown message type Bogus") >= 3; }));

    // The same from the leader counts, for everybody and the leader's own echo.
    AwaitIn(a.client, [&] { return a.session->NotifyStartMatchMaking("T1", "TeamQueue"); });
    ASSERT_TRUE(RunUntil([&] {
        return a.startedTickets.size() == 1 && b.startedTickets.size() == 1 && c.startedTickets.size() == 1;
    }));
    EXPECT_EQ(c.startedTickets[0], "T1");
    EXPECT_TRUE(log->Contains("Start MatchMaking T1"));
    // And C's own word about itself counts as well.
    With(c, [&] { c.session->SetMatchMakingReady(false); });
    // Withdrawing one member's readiness is enough to stop the leader from starting.
    ASSERT_TRUE(RunUntil([&] { return !With(a, [&] { return a.session->CanStartMatchMaking(); }); }));
}

TEST_F(BattleTeamSessionTest, TheLivenessCheckKicksASilentMemberAfterThreeSecondsWhateverOthersAnswerForIt) {
    auto &a = AddPlayer(), &b = AddPlayer(), &c = AddPlayer();
    FormTeam({&a, &b, &c});

    EXPECT_TRUE(AwaitInRealTime(a.client, [&] { return a.session->CheckAllMembersAlive(); }));
    // The check that everybody answers must not remove anyone.
    EXPECT_EQ(MemberCount(a), 3u);

    // C's client goes quiet but stays in the group; B answers the ping for it.
    With(c, [&] { c.session->DisconnectTeamPubSub(); });
    // The earlier check can already have logged a pong for C, so the count is compared with this
    // baseline instead of zero.
    const int pongsForC = log->Count("Member pong: " + Entity(c.client).Id);
    const double started = Now();
    // Started with In rather than AwaitIn: the task comes back still running, and the forged pong
    // arrives during its wait.
    auto check = In(a.client, [&] { return a.session->CheckAllMembersAlive(); });
    TeamMessagePong forged;
    forged.Entity = Entity(c.client);
    SendRaw(b, forged);
    ASSERT_TRUE(RunUntil([&] { return check.IsCompleted(); }));
    EXPECT_FALSE(check.GetResult());
    // Measured on the simulated timeline, not in real time. The forged pong must not end the wait
    // early, and the kick may take up to one second beyond it.
    EXPECT_GE(Now() - started, BattleTeamSession::kPongWaitSeconds);
    EXPECT_LT(Now() - started, BattleTeamSession::kPongWaitSeconds + 1.0);
    EXPECT_TRUE(log->Contains("Team message dropped: Pong"));
    EXPECT_EQ(log->Count("Member pong: " + Entity(c.client).Id), pongsForC);

    // Kicked, and the others read the smaller team after the notice.
    ASSERT_TRUE(RunUntil([&] { return MemberCount(a) == 2 && MemberCount(b) == 2; }));
    auto members = With(a, [&] { return a.session->CurrentTeam()->Members(); });
    for (const auto& m : members) EXPECT_NE(m.Entity.Key.Id, Entity(c.client).Id);
}

TEST_F(BattleTeamSessionTest, ALeaderlessTeamIsLedByItsSmallestEntityIdAlone) {
    auto &a = AddPlayer(), &b = AddPlayer(), &c = AddPlayer();
    FormTeam({&a, &b, &c});

    AwaitIn(a.client, [&] { return a.session->LeaveTeam(); });
    EXPECT_EQ(a.joined.back(), false);
    // Ids are compared as strings, so "10" would come before "9".
    const std::string smallest = std::min(Entity(b.client).Id, Entity(c.client).Id);
    auto ledBy = [&](Player& p) {
        return With(p, [&] {
            auto team = p.session->CurrentTeam();
            // No team and no leader both end as an empty string, which keeps the wait below going
            // until a leader is known.
            auto leader = team ? team->Leader() : std::nullopt;
            return leader ? leader->Key.Id : std::string();
        });
    };
    // The leaver's own notice cannot reach the group it has left; the next member change does.
    AwaitIn(c.client, [&] { return c.session->NotifyMemberChanged(); });
    ASSERT_TRUE(RunUntil([&] { return ledBy(b) == smallest && ledBy(c) == smallest && MemberCount(b) == 2; }));
    // Gives the other member time for an attempt of its own; without these frames the missing log
    // line would prove little.
    RunFrames(60);
    EXPECT_FALSE(log->Contains("The lead was not taken")) << "the other member did not try";
    // Which of the two has the smaller id is known only at run time, so the expected leader is
    // picked here.
    Player& promoted = Entity(b.client).Id == smallest ? b : c;
    EXPECT_TRUE(With(promoted, [&] { return promoted.session->IsLeader(); }));
}

TEST_F(BattleTeamSessionTest, AnOverfullTeamIsTrimmedToTheQueuesTeamSize) {
    auto &a = AddPlayer(), &b = AddPlayer(), &c = AddPlayer();
    FormTeam({&a, &b, &c});

    // The leader opens the screen of a queue for two.
    With(a, [&] { a.session->SetCurrentMatchMakingSceneArg(Arg(2)); });
    AwaitIn(a.client, [&] { return a.session->RefreshMembers(); });
    // Only a and c are waited for, because b does not learn of its removal until its own refresh.
    ASSERT_TRUE(RunUntil([&] { return MemberCount(a) == 2 && MemberCount(c) == 2; }));
    // The first member listed after the leader goes; the leader stays.
    auto members = With(a, [&] { return a.session->CurrentTeam()->Members(); });
    EXPECT_TRUE(With(a, [&] { return a.session->IsLeader(); }));
    for (const auto& m : members) EXPECT_NE(m.Entity.Key.Id, Entity(b.client).Id);

    // The one trimmed away finds out at its next refresh and keeps what it had.
    AwaitIn(b.client, [&] { return b.session->RefreshMembers(); });
    // The Japanese log text says that the player belongs to no team.
    EXPECT_TRUE(log->Contains("RefreshMembers(): チームに属していない"));
    EXPECT_NE(With(b, [&] { return b.session->TeamPubSubConnection(); }), nullptr);
}

TEST_F(BattleTeamSessionTest, ALostChannelLeavesTheTeamWithoutSendingOnIt) {
    auto &a = AddPlayer(), &b = AddPlayer();
    FormTeam({&a, &b});
    With(b, [&] { b.session->SetMatchMakingReady(true); });
    // Something has to be in the ready set first, or finding it empty after the loss would show
    // nothing.
    ASSERT_TRUE(RunUntil([&] { return With(b, [&] { return !b.session->ReadyMatchMakingPlayers().empty(); }); }));

    // Starts as true, so only a notice carrying false can satisfy the check further down.
    bool ready = true;
    With(b, [&] {
        b.session->Add(b.session->OnTeamPubSubReady().Subscribe([&](bool value) { ready = value; }));
        // The socket closes under the session, as when the service drops it.
        b.session->TeamPubSubConnection()->Client()->CloseAsync();
    });
    // Joining already recorded a true, so a last entry of false can only come from the loss of the
    // channel.
    ASSERT_TRUE(RunUntil([&] { return !b.joined.empty() && b.joined.back() == false; }));
    With(b, [&] {
        EXPECT_EQ(b.session->CurrentTeam(), nullptr);
        EXPECT_EQ(b.session->TeamPubSubConnection(), nullptr);
        EXPECT_TRUE(b.session->ReadyMatchMakingPlayers().empty());
    });
    EXPECT_FALSE(ready);
    EXPECT_FALSE(log->Contains("The current state of the connection is not Open."));

    // The leader reads the members again and finds itself alone: b has left the group itself, not
    // just cleared its local state.
    AwaitIn(a.client, [&] { return a.session->RefreshMembers(); });
    EXPECT_EQ(MemberCount(a), 1u);
}

}  // namespace
}  // namespace Orvik::Testing
