/*
 * Takes teams through their life against the backend service: creation, invitation, application,
 * change of leader, leaving and deletion, with the notices and log lines that go with them.
 * CreateTeam repeats the sequence of calls that gives a team a leader role and makes its joining
 * members administrators, and most tests start from it. Tests then act as the creator or as the
 * guest, and check member lists, the recorded request bodies or the notifications fetched from the
 * service. Two record helpers are tested at the end without a service.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/TimeZone.h"
#include "services/backend/ServerApi.h"
#include "src/data/Json.h"
#include "src/data/Notification.h"
#include "src/remoteapi/APIExceptions.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/BackendGroupAPI.h"
#include "src/remoteapi/EntityWithLineageExtension.h"
#include "src/remoteapi/GroupInvitationExtension.h"
#include "tests/remoteapi/RemoteApiFixture.h"

namespace Orvik::RemoteAPI::Testing {
namespace {

using Platform::Backend::EntityKey;
using Platform::Backend::EntityMemberRole;
using nlohmann::json;

class GroupAPITest : public RemoteApiFixture {
protected:
    void SetUp() override {
        RemoteApiFixture::SetUp();
        guest = Login("guest");
        // Teams invite only friends.
        Service().RunServer([&](Services::Backend::ServerApi& server) {
            // Written on the server for both directions, which spares the test a request and an
            // acceptance.
            server.SetFriendTags(Id(context), Id(guest), {"_friend"});
            server.SetFriendTags(Id(guest), Id(context), {"_friend"});
        });
        // Lets the tests address recorded bodies by index, such as the first UpdateGroup, without
        // counting the setup's requests.
        transport->sent.clear();
    }

    static EntityKey EntityOf(const APIContext& who) { return who.Session->Entity(); }
    static std::string Id(const APIContext& who) { return who.Session->BackendId(); }

    // The team a creator makes, as battle teams make it.
    BackendGroupAPI::Group CreateTeam(const std::string& name) {
        // Creation returns a key alone, while the later calls take a group that also carries its
        // name, so the group is looked up by id in the creator's list.
        auto key = Await(api.CreateGroup(context, name));
        auto groups = Await(api.ListUpGroup(context));
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.Group.Id == key.Id; });
        EXPECT_NE(it, groups.end());
        auto group = *it;
        // The role must exist before a member can be added to it. The creator keeps the
        // administrator role as well and so appears under two roles.
        Await(api.CreateRole(context, group, "leader", "leader"));
        Await(api.SetAdminPolicy(context, group));
        Await(api.AddMembers(context, group, {EntityOf(context)}, "leader"));
        return group;
    }

    std::vector<std::string> Notifications(const APIContext& who) {
        std::vector<std::string> taken;
        // The list is filled through a reference, so this counts on RunServer having run the
        // lambda by the time it returns.
        Service().RunServer([&](Services::Backend::ServerApi& server) { taken = server.TakeNotifications(Id(who)); });
        return taken;
    }

    // Gives player ids, not entity ids, for one role. A role that is absent and a role without
    // members both give an empty list.
    static std::vector<std::string> MemberIds(const std::vector<EntityMemberRole>& roles, const std::string& roleId) {
        std::vector<std::string> ids;
        for (const auto& role : roles) {
            if (role.RoleId != roleId) continue;
            for (const auto& member : role.Members) ids.push_back(EntityWithLineageExtension::BackendId(member));
        }
        return ids;
    }

    // Turns a failed call into its error name so that a refusal can be checked in one line. It is
    // a template because the tasks have different result types, and an exception that is no
    // ClientAPIException gets a text no expected name matches.
    template <class T>
    std::string FailureName(Platform::Async::Task<T> task) {
        try {
            std::rethrow_exception(Failure(std::move(task)));
        } catch (const ClientAPIException& e) {
            return e.Error.ErrorName;
        } catch (...) {
            return "other failure";
        }
        return "no failure";
    }

    APIContext guest;
    BackendGroupAPI api;
};

TEST_F(GroupAPITest, ATeamIsCreatedWithTheLogLinesOfEachWrite) {
    Platform::Core::LogCapture log;
    auto group = CreateTeam("TEAM_first");
    auto created = log.Messages();
    // Exactly two lines for four writes: creating the group and setting the policy log nothing.
    EXPECT_EQ(created, (std::vector<std::string>{"Role:leader(leader) created",
                                                 "Members added " + EntityOf(context).Id + "@leader"}));
    EXPECT_EQ(group.GroupName, "TEAM_first");
    EXPECT_EQ(group.Group.Type, "group");

    // The admin policy sends the member role and nothing else.
    auto update = transport->Bodies("UpdateGroup").at(0);
    // Compared as a whole, so an additional member in the request would fail. Leaving the others
    // out keeps the update to the member role.
    EXPECT_EQ(update, json({{"Group", {{"Id", group.Group.Id}, {"Type", "group"}}}, {"MemberRoleId", "admins"}}));
    auto description = Await(api.GetGroup(context, group.Group.Id));
    // This is the role a joining player receives from now on, which is how an invited guest
    // becomes an administrator in the next test.
    EXPECT_EQ(description.MemberRoleId, "admins");
    EXPECT_EQ(description.Roles.at("leader"), "leader");

    // Emptied so that the comparison below sees the deletion's line alone.
    log.Clear();
    Await(api.DeleteGroup(context, group));
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Group deleted TEAM_first(" + group.Group.Id + ")"});
    EXPECT_TRUE(Await(api.ListUpGroup(context)).empty());
}

TEST_F(GroupAPITest, AnInvitationIsSentAcceptedAndListed) {
    auto group = CreateTeam("TEAM_invite");
    Platform::Core::LogCapture log;
    // Inviting and telling the player are separate calls, and the order counts: the service
    // refuses a notice to someone not yet invited.
    Await(api.Invite(context, group, Id(guest)));
    Await(api.NotifyBattleTeamInvitation(context, group, {Id(guest)}));
    EXPECT_TRUE(log.Contains("Invited " + EntityOf(guest).Id));

    auto listed = Await(api.ListUpInvitation(context, group));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(EntityWithLineageExtension::BackendId(listed[0].InvitedEntity), Id(guest));
    EXPECT_EQ(EntityWithLineageExtension::BackendId(listed[0].InvitedByEntity), Id(context));

    auto invited = Notifications(guest);
    // One notice for the two calls together, so the guest is not told twice.
    ASSERT_EQ(invited.size(), 1u);
    auto notice = Json::Parse<SharedModels::BattleTeamNotification>(invited[0]);
    EXPECT_EQ(notice.Type, "BattleTeamInvitation");
    EXPECT_EQ(notice.From, Id(context));
    EXPECT_EQ(notice.Group, group.Group.Id);

    // The guest's own view, with applications first and invitations second in the pair.
    auto [applications, invitations] = Await(api.ListUpOpportunities(guest));
    EXPECT_TRUE(applications.empty());
    ASSERT_EQ(invitations.size(), 1u);
    log.Clear();
    Await(api.AcceptInvitation(guest, invitations[0]));
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Invitation Accepted"});
    // Sent after the acceptance, because the service takes such a notice from members only. It is
    // addressed to the inviter, whose player id is taken from the invitation.
    Await(api.NotifyBattleTeamAcceptInvitation(guest, invitations[0].Group,
                                               EntityWithLineageExtension::BackendId(invitations[0].InvitedByEntity)));
    auto accepted = Notifications(context);
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(Json::Parse<SharedModels::BattleTeamNotification>(accepted[0]).Type, "BattleTeamAcceptInvitation");

    // The guest joined with the member role the admin policy set; the creator alone leads.
    auto members = Await(api.ListUpMembers(guest, group));
    auto admins = MemberIds(members, "admins");
    // Both lists are sorted since ids differ between logins and the service's member order is not
    // part of what is tested.
    std::sort(admins.begin(), admins.end());
    auto expected = std::vector<std::string>{Id(context), Id(guest)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(admins, expected);
    EXPECT_EQ(MemberIds(members, "leader"), std::vector<std::string>{Id(context)});
    // Accepting uses the invitation up.
    EXPECT_TRUE(Await(api.ListUpInvitation(context, group)).empty());
    EXPECT_EQ(Await(api.ListUpGroup(guest)).size(), 1u);
}

// Built step by step without CreateTeam, since the policy it sets would make the guest an
// administrator. Here the guest lands in the default "members" role.
TEST_F(GroupAPITest, WithoutTheAdminPolicyAPlainMemberCannotChangeTheGroup) {
    auto key = Await(api.CreateGroup(context, "TEAM_plain"));
    auto group = Await(api.ListUpGroup(context)).at(0);
    ASSERT_EQ(group.Group.Id, key.Id);
    Await(api.Invite(context, group, Id(guest)));
    auto invitation = Await(api.ListUpOpportunities(guest)).second.at(0);
    Await(api.AcceptInvitation(guest, invitation));
    EXPECT_EQ(MemberIds(Await(api.ListUpMembers(guest, group)), "members"), std::vector<std::string>{Id(guest)});

    // Four kinds of change are tried by the guest and refused; the list read afterwards shows the
    // group is still there.
    EXPECT_EQ(FailureName(api.DeleteGroup(guest, group)), "GroupNotAuthorized");
    EXPECT_EQ(FailureName(api.CreateRole(guest, group, "leader", "leader")), "GroupNotAuthorized");
    EXPECT_EQ(FailureName(api.Kick(guest, group, EntityOf(context))), "GroupNotAuthorized");
    EXPECT_EQ(FailureName(api.SetAdminPolicy(guest, group)), "GroupNotAuthorized");
    EXPECT_EQ(Await(api.ListUpGroup(context)).size(), 1u);

    // What a member does for itself: leave.
    Await(api.Kick(guest, group, EntityOf(guest)));
    EXPECT_TRUE(Await(api.ListUpGroup(guest)).empty());
    // Having left, the former member may not even read the member list.
    EXPECT_EQ(FailureName(api.ListUpMembers(guest, group)), "GroupNotAuthorized");
}

TEST_F(GroupAPITest, LeadershipMovesByRoleWhileMembersStayAndKickSendsNoRole) {
    auto group = CreateTeam("TEAM_lead");
    Await(api.Invite(context, group, Id(guest)));
    Await(api.AcceptInvitation(guest, Await(api.ListUpOpportunities(guest)).second.at(0)));
    Platform::Core::LogCapture log;
    // The new leader is added before the old one is removed, so the team has a leader throughout.
    Await(api.AddMembers(context, group, {EntityOf(guest)}, "leader"));
    Await(api.RemoveMember(context, group, {EntityOf(context)}, "leader"));
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Members added " + EntityOf(guest).Id + "@leader",
                                                        "Members removed " + EntityOf(context).Id + "@leader"}));
    auto members = Await(api.ListUpMembers(context, group));
    EXPECT_EQ(MemberIds(members, "leader"), std::vector<std::string>{Id(guest)});
    // Both are still administrators: removing a player from a role does not take them out of the
    // group.
    EXPECT_EQ(MemberIds(members, "admins").size(), 2u);
    EXPECT_EQ(transport->Bodies("RemoveMembers").at(0)["RoleId"], "leader");

    Await(api.Kick(context, group, EntityOf(guest)));
    // Index 1, because the first RemoveMembers came from the change of leader. Without a role the
    // removal covers the whole group, which the guest's empty group list confirms.
    EXPECT_FALSE(transport->Bodies("RemoveMembers").at(1).contains("RoleId"));
    EXPECT_TRUE(Await(api.ListUpGroup(guest)).empty());
}

TEST_F(GroupAPITest, ApplicationsAreAcceptedOrDeclinedByAnAdministrator) {
    auto group = CreateTeam("TEAM_apply");
    // The guest knows the team by name alone, so the key is looked up before applying.
    auto applicant = Await(api.ApplyGroup(guest, Await(api.GetGroupKeyFromName(guest, "TEAM_apply"))));
    EXPECT_EQ(EntityWithLineageExtension::BackendId(applicant), Id(guest));
    EXPECT_EQ(Await(api.ListUpOpportunities(guest)).first.size(), 1u);
    auto applications = Await(api.ListUpApplication(context, group));
    ASSERT_EQ(applications.size(), 1u);
    // Tried as the applicant, who has no rights in the group yet; the application stays in place
    // for the decline that follows.
    EXPECT_EQ(FailureName(api.AcceptGroupApplication(guest, applications[0])), "GroupNotAuthorized");
    Await(api.DeclineGroupApplication(context, applications[0]));
    EXPECT_TRUE(Await(api.ListUpApplication(context, group)).empty());

    // A declined applicant may apply again, and this time acceptance makes the guest a member.
    Await(api.ApplyGroup(guest, group.Group));
    Await(api.AcceptGroupApplication(context, Await(api.ListUpApplication(context, group)).at(0)));
    EXPECT_EQ(Await(api.ListUpGroup(guest)).size(), 1u);
}

// Two refusals concern the target and two the sender or the type, and each has its own place in
// the table.
TEST_F(GroupAPITest, TeamNoticesGoOnlyToThoseTheGroupConcerns) {
    auto group = CreateTeam("TEAM_notice");
    auto stranger = Login("stranger");
    struct Case {
        const char* what;
        APIContext caller;
        const char* type;
        std::string target;
        std::string detail;
    };
    std::vector<Case> cases = {
        {"an invitation notice to a player not invited", context, "BattleTeamInvitation", Id(stranger), "NOT_INVITED"},
        {"an acceptance notice to a non-member", context, "BattleTeamAcceptInvitation", Id(stranger), "NOT_A_MEMBER"},
        {"a notice from outside the group", stranger, "BattleTeamAcceptInvitation", Id(context), "NOT_A_MEMBER"},
        {"another kind of notice", context, "Reward", Id(context), "INVALID_TYPE"},
    };
    for (const auto& c : cases) {
        auto args = json{{"Type", c.type}, {"PlayFabIDs", {c.target}}, {"Group", group.Group.Id}}.dump();
        // Calls the cloud function directly, since the table needs types and targets that the
        // wrapper's two notice methods are not made to send.
        auto result = Await(BackendAPI::ExecuteAzureCloudScript(c.caller, "NotifyBattleTeamOperation", args));
        EXPECT_EQ(result.Status, "error") << c.what;
        EXPECT_EQ(result.ErrorDetail, c.detail) << c.what;
    }
    // A refused notice must not be delivered, neither to the stranger nor to the creator.
    EXPECT_TRUE(Notifications(stranger).empty());
    EXPECT_TRUE(Notifications(context).empty());
}

TEST(GroupRecordTest, APlayerIdAndAnInvitationsCreationComeFromTheRecords) {
    Platform::Backend::EntityWithLineage member;
    // The entity id differs from the player id, so the check shows that the id comes from the
    // lineage and not from the key.
    member.Key = {"E1", "title_player_account"};
    member.Lineage["master_player_account"] = {"P1", "master_player_account"};
    EXPECT_EQ(EntityWithLineageExtension::BackendId(member), "P1");
    member.Lineage.clear();
    // A record without that lineage entry throws; the helper does not return an empty id.
    EXPECT_THROW(EntityWithLineageExtension::BackendId(member), std::out_of_range);

    // Expiring at 18:00 UTC on the 8th, read at UTC+9: created at 03:00 local on the 2nd.
    Platform::Core::ScopedTimeZone tokyo(std::chrono::hours(9));
    Platform::Backend::GroupInvitation invitation;
    invitation.Expires = std::chrono::sys_days{std::chrono::year{2026} / 3 / 8} + std::chrono::hours(18);
    // Creation is taken as seven days before expiry: 18:00 UTC on the 8th is 03:00 on the 9th at
    // UTC+9, and seven days earlier is 03:00 on the 2nd. In UTC that moment still falls on the
    // 1st, so the date check would notice if the zone were ignored.
    auto created = GroupInvitationExtension::CreatedAt(invitation);
    auto local = ToCivil(created.LocalDateTime());
    EXPECT_EQ(local.date, std::chrono::year{2026} / 3 / 2);
    EXPECT_EQ(local.time.hours(), std::chrono::hours(3));
    EXPECT_EQ(local.time.minutes(), std::chrono::minutes(0));
}

}  // namespace
}  // namespace Orvik::RemoteAPI::Testing
