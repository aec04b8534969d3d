/*
 * Takes battle teams through creation, invitation, joining, kicking, a change of leader and
 * leaving, with the client classes talking to a test service over a transport that can refuse
 * chosen requests. SetUp logs in the players, and each test wraps their sessions in
 * BattleTeamPlayer objects. Those objects hold snapshots: what one player changes is seen by
 * another only after a new fetch. Await expects an operation to succeed and Failure yields its
 * exception. Tests clear the list of sent requests just before the step whose traffic they count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/backend/BackendSettings.h"
#include "platform/core/Debug.h"
#include "services/backend/BackendService.h"
#include "services/backend/ServerApi.h"
#include "src/data/Exceptions.h"
#include "src/data/Guid.h"
#include "src/matchmaking/BattleTeam.h"
#include "src/matchmaking/BattleTeamPlayer.h"
#include "src/matchmaking/BattleTeamRole.h"
#include "src/remoteapi/APIExceptions.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/EntityWithLineageExtension.h"
#include "tests/remoteapi/RemoteApiFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Backend::BackendWireAnswer;
using Platform::Backend::BackendWireRequest;
using RemoteAPI::APIContext;
using RemoteAPI::ClientAPIException;
using RemoteAPI::EntityWithLineageExtension;
using RemoteAPI::Testing::RecordingHandler;

// Answers a transport failure for the requests `refuse` picks, and passes the rest on.
class RefusingTransport : public Platform::Backend::IBackendTransport {
public:
    explicit RefusingTransport(std::shared_ptr<Platform::Backend::IBackendTransport> inner) : inner_(std::move(inner)) {}
    Platform::Async::Task<BackendWireAnswer> Send(BackendWireRequest request) override {
        // A refused request never reaches the inner transport, so the service does not change and
        // the request is missing from transport->sent. With no predicate set, everything passes
        // through.
        if (refuse && refuse(request)) {
            refused.push_back(request.operation);
            return Answer();
        }
        return inner_->Send(std::move(request));
    }
    std::function<bool(const BackendWireRequest&)> refuse;
    std::vector<std::string> refused;

private:
    // The client reports this answer as an error named "ConnectionError", with the last field as
    // its message.
    static Platform::Async::Task<BackendWireAnswer> Answer() { co_return BackendWireAnswer{0, "", "refused by the test"}; }
    std::shared_ptr<Platform::Backend::IBackendTransport> inner_;
};

// Teams of up to four logged-in players: `context` (who creates teams), guest, third and fourth.
class BattleTeamTest : public RemoteAPI::Testing::RemoteApiFixture {
protected:
    void SetUp() override {
        RemoteApiFixture::SetUp();
        // The wrapper needs the transport made by the base SetUp, and it is installed before the
        // logins so that later traffic passes through it.
        refusing = std::make_shared<RefusingTransport>(transport);
        Platform::Backend::BackendSettings::SetTransport(refusing);
        guest = Login("guest");
        third = Login("third");
        fourth = Login("fourth");
        // A leader invites only friends: these four all are.
        std::vector<std::string> ids{Id(context), Id(guest), Id(third), Id(fourth)};
        Service().RunServer([&](Services::Backend::ServerApi& server) {
            // Friend tags are set for one direction at a time, so both orders of each pair are
            // needed: 4 players give 12 calls.
            for (const auto& a : ids)
                for (const auto& b : ids)
                    if (a != b) server.SetFriendTags(a, b, {"_friend"});
        });
        // Drops the requests made by the logins, so tests start counting from zero.
        transport->sent.clear();
    }

    static std::string Id(const APIContext& who) { return who.Session->BackendId(); }
    // Not interchangeable with Id: invitations name a player by the backend id, while group
    // members and keys are addressed by this entity id.
    static std::string EntityId(const APIContext& who) { return who.Session->Entity().Id; }
    // Makes a new object with its own lists on each call, even for the same session, so nothing
    // loaded through an earlier object carries over.
    static std::shared_ptr<BattleTeamPlayer> PlayerOf(const APIContext& who) {
        return std::make_shared<BattleTeamPlayer>(who.Session);
    }
    static std::vector<std::string> MemberIds(const BackendGroup& group) {
        // Keeps the order of the member list, which the tests compare as well as its contents.
        std::vector<std::string> ids;
        for (const auto& member : group.Members()) ids.push_back(EntityWithLineageExtension::BackendId(member.Entity));
        return ids;
    }

    // The leader invites `joiner`, who accepts; both sides read their teams again.
    void Join(BattleTeamPlayer& leader, BattleTeamPlayer& joiner) {
        // The leader must already hold the team as its first one. The 4 is the maximum number of
        // members, which suits every team built here.
        Await(leader.Teams().at(0)->Invite(joiner.BackendSession()->BackendId(), 4));
        Await(joiner.FetchOpportunities());
        // A fatal failure in this helper leaves only the helper, so the calling test goes on with
        // a joiner who is not in the team.
        ASSERT_FALSE(joiner.Invitations().empty());
        Await(joiner.AcceptInvitation(joiner.Invitations().back()));
        // Fetching replaces the leader's team objects. A team pointer taken before a join keeps
        // the old member list, so tests take it again afterwards.
        Await(leader.FetchTeams());
    }

    static std::string FailureName(std::exception_ptr failure) {
        try {
            if (failure) std::rethrow_exception(failure);
        } catch (const ClientAPIException& e) {
            return e.Error.ErrorName;
        } catch (const std::exception& e) {
            return e.what();
        }
        // A readable word for a null exception, so that a wrongly successful operation shows
        // clearly in a failed comparison.
        return "no failure";
    }

    std::shared_ptr<RefusingTransport> refusing;
    APIContext guest, third, fourth;
};

TEST_F(BattleTeamTest, ATeamIsLedByItsCreatorAndJoinersArePlainMembers) {
    auto leader = PlayerOf(context);
    auto joiner = PlayerOf(guest);
    auto created = Await(leader->CreateTeam());
    const auto& name = created->GroupWithRoles().GroupName;
    // Five characters of "TEAM_" and the 36 of a GUID written with hyphens make 41.
    EXPECT_EQ(name.size(), 41u);
    EXPECT_EQ(name.rfind("TEAM_", 0), 0u);
    EXPECT_TRUE(std::none_of(name.begin() + 5, name.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); }));
    EXPECT_TRUE(Guid::TryParse(name.substr(5))) << name;
    EXPECT_NE(BattleTeamPlayer::NewTeamName(), name);

    auto description = Await(RemoteAPI::BackendGroupAPI().GetGroup(context, created->GroupKey().Id));
    // The creator ends up under the group's admin role, and that role must carry the id "leader"
    // for the role checks to recognise it. People who accept an invitation get the other role,
    // "members".
    EXPECT_EQ(description.AdminRoleId, "leader");
    EXPECT_EQ(description.MemberRoleId, "members");

    ASSERT_EQ(leader->Teams().size(), 1u);
    auto team = leader->Teams()[0];
    EXPECT_NE(team, created) << "the listed team is a new object";
    EXPECT_TRUE(team->MyRole().IsLeader());
    // The creator is listed under "admins" and "leader": one entry with both, in the listing's order.
    ASSERT_EQ(team->Members().size(), 1u);
    EXPECT_EQ(team->Members()[0].RoleIds, (std::vector<std::string>{"admins", "leader"}));

    Join(*leader, *joiner);
    team = leader->Teams()[0];
    EXPECT_EQ(MemberIds(*team), (std::vector<std::string>{Id(context), Id(guest)}));
    ASSERT_TRUE(team->Leader());
    EXPECT_EQ(EntityWithLineageExtension::BackendId(*team->Leader()), Id(context));
    auto joined = joiner->Teams().at(0);
    EXPECT_FALSE(joined->MyRole().IsLeader());
    EXPECT_FALSE(joined->MyRole().IsAdmin());
    EXPECT_EQ(joined->Me().RoleIds, std::vector<std::string>{"members"});
    EXPECT_EQ(joined->FindEntityByBackendId(Id(context)).Key.Id, EntityId(context));
    // Looking up someone outside the team throws and does not return an empty entry, so callers
    // may use the key without a check.
    EXPECT_THROW(joined->FindEntityByBackendId(Id(third)), InvalidOperationException);
}

// What a plain member tries through the API is refused by the service, whatever its client does.
TEST_F(BattleTeamTest, AMembersKickInviteOrPromotionIsRefusedWhileTheTeamHasALeader) {
    auto leader = PlayerOf(context);
    auto joiner = PlayerOf(guest);
    auto other = PlayerOf(third);
    Await(leader->CreateTeam());
    Join(*leader, *joiner);
    Join(*leader, *other);
    // The joiner's list dates from before the third player joined. Without this fetch the lookup
    // of that player would throw before any request was made.
    Await(joiner->FetchTeams());
    auto team = joiner->Teams().at(0);
    auto entity = [&](const APIContext& who) { return team->FindEntityByBackendId(Id(who)).Key; };

    struct Case {
        const char* what;
        std::function<Platform::Async::Task<>()> attempt;
    };
    // The attempts are stored as functions and start one by one in the loop, so no operation runs
    // before its turn.
    std::vector<Case> cases = {
        {"kick the leader", [&] { return team->Kick(entity(context), false); }},
        {"kick another member", [&] { return team->Kick(entity(third), false); }},
        {"invite", [&] { return team->Invite(Id(fourth), 4); }},
        {"promote another", [&] { return team->SetLeader(entity(third)); }},
        {"promote itself past the leader", [&] { return team->SetLeader(entity(guest)); }},
    };
    for (const auto& c : cases) EXPECT_EQ(FailureName(Failure(c.attempt())), "GroupNotAuthorized") << c.what;

    // The members are read again because the refusals alone would not show that the team was left
    // untouched: still three members and the same leader.
    Await(team->FetchMembers());
    EXPECT_EQ(MemberIds(*team).size(), 3u);
    ASSERT_TRUE(team->Leader());
    EXPECT_EQ(EntityWithLineageExtension::BackendId(*team->Leader()), Id(context));
    // A member still sees who is invited.
    Await(leader->Teams()[0]->Invite(Id(fourth), 4));
    Await(team->FetchInvitations());
    EXPECT_EQ(team->Invitations().size(), 1u);
}

TEST_F(BattleTeamTest, AFullTeamRefusesAnInvitationBeforeSendingAnything) {
    auto leader = PlayerOf(context);
    Await(leader->CreateTeam());
    auto team = leader->Teams().at(0);
    transport->sent.clear();
    // The creator already fills a team limited to one, so the client refuses by itself and the
    // list of requests stays empty.
    EXPECT_EQ(FailureName(Failure(team->Invite(Id(guest), 1))), "Full of members");
    EXPECT_TRUE(transport->sent.empty());

    // With a limit of two there is one place left. The invitation goes out, and a server function
    // call follows to notify about the operation.
    Await(team->Invite(Id(guest), 2));
    EXPECT_EQ(Sent("InviteToGroup"), 1u);
    EXPECT_EQ(transport->Bodies("ExecuteFunction").at(0)["FunctionName"], "NotifyBattleTeamOperation");
    ASSERT_EQ(team->Invitations().size(), 1u);
    Await(team->FetchInvitations());
    EXPECT_EQ(team->Invitations().size(), 1u) << "a second fetch replaces the list";
}

TEST_F(BattleTeamTest, CreationFailingAfterTheGroupExistsDeletesIt) {
    struct Case {
        const char* refusedOperation;
        bool deleted;
    };
    // The three operations run in this order during creation. If CreateGroup is refused there is
    // no group to remove, so no DeleteGroup is expected; a refusal at either later step leaves a
    // group behind that has to be deleted.
    for (const auto& c : std::vector<Case>{{"CreateGroup", false}, {"CreateRole", true}, {"UpdateGroup", true}}) {
        auto leader = PlayerOf(context);
        std::string operation = c.refusedOperation;
        // The operation name is captured by value, so the predicate does not depend on the loop's
        // local string.
        refusing->refuse = [operation](const BackendWireRequest& r) { return r.operation == operation; };
        transport->sent.clear();
        Platform::Core::LogCapture log;
        auto failure = Failure(leader->CreateTeam());
        refusing->refuse = nullptr;
        EXPECT_EQ(FailureName(failure), "ConnectionError") << operation;
        EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "refused by the test")) << operation;
        EXPECT_EQ(Sent("DeleteGroup"), c.deleted ? 1u : 0u) << operation;
        EXPECT_TRUE(leader->Teams().empty()) << operation;
        // Asks the service itself, since an empty list on the client could hide a half-made group
        // left behind there.
        EXPECT_TRUE(Await(RemoteAPI::BackendGroupAPI().ListUpGroup(context)).empty()) << operation;
    }
}

TEST_F(BattleTeamTest, TeamsWhoseMemberListingIsRefusedAreDroppedWithoutTheErrorHandlers) {
    // The player leads its own team and has joined the guest's.
    auto player = PlayerOf(context);
    auto host = PlayerOf(guest);
    Await(player->CreateTeam());
    Await(host->CreateTeam());
    Join(*host, *player);
    Await(player->FetchTeams());
    ASSERT_EQ(player->Teams().size(), 2u);
    // Both ids are copied as strings because the fetch below replaces the team objects they come
    // from. The player's own team is listed before the one joined later.
    auto own = player->Teams()[0]->GroupKey().Id;
    auto hosted = player->Teams()[1]->GroupKey().Id;

    RecordingHandler handler;
    auto registration = RemoteAPI::BackendAPI::RegisterHandler(handler);
    refusing->refuse = [hosted](const BackendWireRequest& r) {
        // Matching the group id in the body refuses the listing of the hosted team alone, while
        // the listing of the player's own team succeeds in the same fetch.
        return r.operation == "ListGroupMembers" && r.body.find(hosted) != std::string::npos;
    };
    Await(player->FetchTeams());
    ASSERT_EQ(player->Teams().size(), 1u);
    EXPECT_EQ(player->Teams()[0]->GroupKey().Id, own);
    // The refusal was dealt with inside the fetch, so the registered error handlers must not hear
    // of it.
    EXPECT_TRUE(handler.heard.empty());

    // A stranger's view of a group it is not in: the listing is refused, Members stays empty.
    auto outside = std::make_shared<BattleTeam>(third, third.Session, player->Teams()[0]->GroupWithRoles());
    EXPECT_EQ(FailureName(Failure(outside->FetchMembers())), "GroupNotAuthorized");
    EXPECT_TRUE(outside->Members().empty());
    EXPECT_FALSE(outside->MyRole().IsLeader());
    // Without a member list, Me gives an entry with an empty id and does not throw, and the role
    // checks answer false.
    EXPECT_TRUE(outside->Me().Entity.Key.Id.empty());
    EXPECT_TRUE(handler.heard.empty());
}

// A start reads the members while a refresh may be under way: the old list stays until the answer
// replaces it, and only a refused listing empties it.
TEST_F(BattleTeamTest, MembersStayReadableWhileTheirListingIsUnderWay) {
    auto leader = PlayerOf(context);
    auto joiner = PlayerOf(guest);
    Await(leader->CreateTeam());
    Join(*leader, *joiner);
    auto team = leader->Teams().at(0);
    ASSERT_EQ(team->Members().size(), 2u);

    // The task is kept and not awaited yet, so the next line reads the members between the request
    // and its answer.
    auto refresh = team->FetchMembers();
    EXPECT_EQ(MemberIds(*team), (std::vector<std::string>{Id(context), Id(guest)}));
    Await(std::move(refresh));
    EXPECT_EQ(MemberIds(*team), (std::vector<std::string>{Id(context), Id(guest)}));

    refusing->refuse = [](const BackendWireRequest& r) { return r.operation == "ListGroupMembers"; };
    // The exception still reaches the caller, besides the list being emptied.
    EXPECT_NE(Failure(team->FetchMembers()), nullptr);
    EXPECT_TRUE(team->Members().empty());
}

TEST_F(BattleTeamTest, ARefusedAcceptanceRereadsTheInvitationsAndCompletes) {
    auto leader = PlayerOf(context);
    auto invitee = PlayerOf(guest);
    Await(leader->CreateTeam());
    auto team = leader->Teams().at(0);
    Await(team->Invite(Id(guest), 4));
    Await(invitee->FetchOpportunities());
    ASSERT_EQ(invitee->Invitations().size(), 1u);
    // Only the leader's object learns of this. The invitee still lists the invitation and is about
    // to accept one that the service no longer knows.
    Await(team->RemoveInvitation(team->Invitations().at(0)));  // withdrawn meanwhile
    EXPECT_TRUE(team->Invitations().empty());

    transport->sent.clear();
    // Await would report a failure, so passing here means that the refused acceptance is handled
    // inside the call.
    Await(invitee->AcceptInvitation(invitee->Invitations()[0]));
    EXPECT_TRUE(invitee->Invitations().empty());
    EXPECT_TRUE(invitee->Teams().empty());
    // With nothing joined there is nobody to notify and no team list to reload. The one request
    // expected is a new reading of the invitations, which clears the stale entry.
    EXPECT_EQ(Sent("ExecuteFunction"), 0u);
    EXPECT_EQ(Sent("ListMembership"), 0u);
    EXPECT_EQ(Sent("ListMembershipOpportunities"), 1u);
}

TEST_F(BattleTeamTest, LeavingKicksOnlyThePlayerFromEachOfItsTeams) {
    auto player = PlayerOf(context);
    auto host = PlayerOf(guest);
    auto other = PlayerOf(third);
    Await(player->CreateTeam());
    Join(*player, *other);
    Await(host->CreateTeam());
    Join(*host, *player);
    Await(player->FetchTeams());
    ASSERT_EQ(player->Teams().size(), 2u);

    transport->sent.clear();
    Await(player->Leave());
    EXPECT_TRUE(player->Teams().empty());
    for (const auto& body : transport->Bodies("RemoveMembers")) {
        // The member list of each request must hold one entry, the player's own key, whether the
        // player leads that team or merely belongs to it.
        EXPECT_EQ(body["Members"], nlohmann::json::array({{{"Id", EntityId(context)}, {"Type", "title_player_account"}}}));
    }
    // This count also gives the loop above its meaning, as that would pass without a single
    // request. Two teams make two requests.
    EXPECT_EQ(Sent("RemoveMembers"), 2u);
    // Even the team whose leader leaves is kept, so the other member stays in it without a leader.
    EXPECT_EQ(Sent("DeleteGroup"), 0u);
    Await(other->FetchTeams());
    Await(host->FetchTeams());
    EXPECT_EQ(MemberIds(*other->Teams().at(0)), std::vector<std::string>{Id(third)});
    EXPECT_EQ(MemberIds(*host->Teams().at(0)), std::vector<std::string>{Id(guest)});
    Await(player->FetchTeams());
    EXPECT_TRUE(player->Teams().empty());
}

TEST_F(BattleTeamTest, TheLeaderKicksTheFirstNonLeadersBeyondTheMaximum) {
    auto leader = PlayerOf(context);
    auto second = PlayerOf(guest);
    Await(leader->CreateTeam());
    Join(*leader, *second);
    Join(*leader, *PlayerOf(third));
    Join(*leader, *PlayerOf(fourth));
    // The second player joined when the team had two members. Without a new fetch its list would
    // not exceed the limit of 2, and the next call would send nothing whoever leads.
    Await(second->FetchTeams());

    transport->sent.clear();
    Await(second->Teams().at(0)->KickOverflownMembers(2));  // not the leader
    Await(leader->Teams().at(0)->KickOverflownMembers(4));  // not over the maximum
    EXPECT_TRUE(transport->sent.empty());

    auto team = leader->Teams()[0];
    // Four members against a limit of 2 leave two too many. Going through the list and passing
    // over the leader, guest and third are removed, and fourth stays although it joined last.
    Await(team->KickOverflownMembers(2));
    EXPECT_EQ(Sent("RemoveMembers"), 2u);
    EXPECT_EQ(MemberIds(*team), (std::vector<std::string>{Id(context), Id(fourth)}));
}

TEST_F(BattleTeamTest, ATransferShowsTwoLeadersBetweenItsWritesThenOne) {
    auto leader = PlayerOf(context);
    auto successor = PlayerOf(guest);
    auto other = PlayerOf(third);
    Await(leader->CreateTeam());
    Join(*leader, *successor);
    Join(*leader, *other);
    auto team = leader->Teams()[0];
    // The keys are copied out now, because the member list they are found in is replaced by the
    // fetches below.
    auto oldKey = team->FindEntityByBackendId(Id(context)).Key;
    auto newKey = team->FindEntityByBackendId(Id(guest)).Key;

    // The first of two writes: it gives the successor the leader role without taking it from the
    // old leader. In this order the team is at no moment without a leader.
    Await(team->SetLeader(newKey));
    Await(team->FetchMembers());
    auto leaders = std::count_if(team->Members().begin(), team->Members().end(), [](const auto& m) {
        return std::find(m.RoleIds.begin(), m.RoleIds.end(), "leader") != m.RoleIds.end();
    });
    EXPECT_EQ(leaders, 2);
    EXPECT_EQ(EntityWithLineageExtension::BackendId(*team->Leader()), Id(context)) << "the first listed";

    // The second write takes the role from the old leader. From here on Leader finds the
    // successor, the one member still holding it.
    Await(team->ResetLeader(oldKey));
    Await(team->FetchMembers());
    EXPECT_EQ(EntityWithLineageExtension::BackendId(*team->Leader()), Id(guest));
    EXPECT_FALSE(team->MyRole().IsLeader());
    // The lead went with the role: the old leader may no longer kick, the new one may.
    auto otherKey = team->FindEntityByBackendId(Id(third)).Key;
    EXPECT_EQ(FailureName(Failure(team->Kick(otherKey, false))), "GroupNotAuthorized");
    // The successor's own object still dates from before the transfer, so it is read again before
    // acting as leader.
    Await(successor->FetchTeams());
    Await(successor->Teams().at(0)->Kick(otherKey, true));
    Await(other->FetchTeams());
    EXPECT_TRUE(other->Teams().empty());
}

TEST_F(BattleTeamTest, OfMembersTakingTheLeadOfALeaderlessTeamTheFirstWinsAndTheRestQuietlyReread) {
    auto leader = PlayerOf(context);
    auto first = PlayerOf(guest);
    auto late = PlayerOf(third);
    Await(leader->CreateTeam());
    Join(*leader, *first);
    Join(*leader, *late);
    Await(leader->FetchTeams());
    // Leaving does not pass the lead on, so the two remaining members find a team without a
    // leader.
    Await(leader->Leave());
    Await(first->FetchTeams());
    Await(late->FetchTeams());
    // Both have now read the team as leaderless. The late player's copy is not refreshed before
    // its own attempt, which recreates two members acting at the same time.
    ASSERT_FALSE(first->Teams().at(0)->HasLeader());
    ASSERT_FALSE(late->Teams().at(0)->HasLeader());
    EXPECT_FALSE(late->Teams()[0]->Leader());

    RecordingHandler handler;
    auto registration = RemoteAPI::BackendAPI::RegisterHandler(handler);
    Await(first->Teams()[0]->SetLeader(first->PlayerEntityKey()));
    // The capture starts after the first player's success, so the warning checked below can only
    // come from the late attempt.
    Platform::Core::LogCapture log;
    auto lateTeam = late->Teams()[0];
    // Losing the race is no error for the caller: the call completes, logs a warning and reads the
    // members again, which is how this object learns who won.
    Await(lateTeam->SetLeader(late->PlayerEntityKey()));
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Warning, "The lead was not taken"));
    EXPECT_TRUE(handler.heard.empty());
    ASSERT_TRUE(lateTeam->HasLeader()) << "the members were read again";
    EXPECT_EQ(EntityWithLineageExtension::BackendId(*lateTeam->Leader()), Id(guest));
    EXPECT_FALSE(lateTeam->MyRole().IsLeader());

    // The winner leads: it may invite.
    Await(first->FetchTeams());
    // An invitation from a plain member would be refused by the service, so success shows that the
    // role really was taken there.
    Await(first->Teams().at(0)->Invite(Id(fourth), 4));
}

// A new login drops the old player's side of teams while its reads may still be under way.
TEST_F(BattleTeamTest, AnOperationOutlivesItsDroppedOwner) {
    auto player = PlayerOf(context);
    Await(player->CreateTeam());
    auto fetch = player->FetchTeams();
    auto members = player->Teams().at(0)->FetchMembers();
    // Releases the test's hold on the player while two fetches may be unfinished, one on the
    // player and one on a team it listed. The tasks must keep alive whatever they still use, or
    // resuming them below would touch freed objects.
    player.reset();
    Await(std::move(fetch));
    Await(std::move(members));
}

TEST(BattleTeamRoleTest, RoleIdsCompareExactly) {
    struct Case {
        std::vector<std::string> roles;
        bool admin;
        bool leader;
    };
    // The last row differs from the real ids in letter case alone and must grant nothing. An empty
    // list grants nothing either, and the two roles are recognised independently of other entries
    // in the list.
    for (const auto& c : std::vector<Case>{{{}, false, false},
                                           {{"members"}, false, false},
                                           {{"admins", "leader"}, true, true},
                                           {{"Leader", "ADMINS"}, false, false}}) {
        BattleTeamRole role(c.roles);
        EXPECT_EQ(role.IsAdmin(), c.admin) << testing::PrintToString(c.roles);
        EXPECT_EQ(role.IsLeader(), c.leader) << testing::PrintToString(c.roles);
    }
}

}  // namespace
}  // namespace Orvik::Testing
