/*
 * Checks player groups over HTTP: who may change a group, how players enter and leave it, how the
 * lead passes on, and which removals are reported. The fixture builds one group with an owner, a
 * member who accepted an invitation and a stranger. Requests go out with a player's entity token,
 * and results are read back through the group's own lists. Group requests name players by entity
 * id, while member lists and notices are compared by player id. Several tests depend on the order
 * of their requests, since each step leaves the group in the state the next one needs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "services/backend/ServerApi.h"
#include "tests/services/backend/BackendFixture.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

// Keeps both ids of a player: Key sends entityId in requests, and login.playerId is what
// RoleMembers and the removal notices give back.
struct Player {
    Login login;
    std::string entityId;
};

// A group made by its owner, with a plain member who joined by invitation and a stranger.
class GroupServiceTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // Between the base SetUp, which fills options_, and the first login, which builds the
        // service from them. A derived fixture's options have to be set in this gap.
        Configure();
        owner = NewPlayer("owner");
        member = NewPlayer("member");
        stranger = NewPlayer("stranger");
        auto created = As(owner, "CreateGroup", {{"GroupName", "TEAM_a"}});
        ASSERT_EQ(created.status, 200) << created.body.dump();
        // "admins" and "members", which the tests use without creating them, come with the new
        // group.
        groupId = created.Data()["Group"]["Id"];
        ASSERT_EQ(As(owner, "InviteToGroup", {{"Group", Group()}, {"Entity", Key(member)}}).status, 200);
        ASSERT_EQ(As(member, "AcceptGroupInvitation", {{"Group", Group()}}).status, 200);
    }

    // Hook for options that must be set before the service starts; GroupRemovalNoticeTest installs
    // its callback here.
    virtual void Configure() {}

    // Everyone the fixture makes is everyone's friend: only friends are invited.
    Player NewPlayer(const std::string& customId, bool befriend = true) {
        auto login = LoginWithCustomId(customId);
        auto info = CallAs(login, "GetAccountInfo");
        // Logging in again with a known custom id gives the same player new tokens, so the search
        // keeps it from being befriended twice or with itself. With befriend false the player is
        // not listed either, and later players do not become its friends.
        if (befriend && std::find(friends_.begin(), friends_.end(), login.playerId) == friends_.end()) {
            for (const auto& other : friends_) MakeFriends(login.playerId, other);
            friends_.push_back(login.playerId);
        }
        return {login, info.Data()["AccountInfo"]["TitleInfo"]["TitlePlayerAccount"]["Id"]};
    }
    // Group operations take the entity token. CallAs would send the session ticket, which they
    // refuse.
    Answer As(const Player& player, const std::string& operation, const json& body = json::object()) {
        return Call(operation, body, {{"X-EntityToken", player.login.entityToken}});
    }
    static json Key(const Player& player) { return {{"Id", player.entityId}, {"Type", "title_player_account"}}; }
    json Group() const { return {{"Id", groupId}, {"Type", "group"}}; }
    std::vector<std::string> RoleMembers(const std::string& roleId) {
        std::vector<std::string> ids;
        // Asked as the owner, so this works while the owner still belongs to the group. Ids come
        // in the order of the answer, and an empty or unknown role gives an empty list.
        auto answer = As(owner, "ListGroupMembers", {{"Group", Group()}});
        for (const auto& role : answer.Data()["Members"]) {
            if (role["RoleId"] != roleId) continue;
            for (const auto& entity : role["Members"]) ids.push_back(entity["Lineage"]["master_player_account"]["Id"]);
        }
        return ids;
    }

    Player owner, member, stranger;
    std::vector<std::string> friends_;
    std::string groupId;
};

TEST_F(GroupServiceTest, OnlyAdministratorsChangeTheGroup) {
    auto group = Group();
    struct Case {
        const char* operation;
        json body;
        bool memberMayList;  // a plain member may, a stranger may not
    };
    // RemoveMembers names the owner on purpose, because a member may remove itself. The two
    // requests that would promote the member use its own key, to show that it cannot raise itself.
    std::vector<Case> cases = {
        {"UpdateGroup", {{"Group", group}, {"MemberRoleId", "admins"}}, false},
        {"DeleteGroup", {{"Group", group}}, false},
        {"CreateRole", {{"Group", group}, {"RoleId", "leader"}, {"RoleName", "leader"}}, false},
        {"AddMembers", {{"Group", group}, {"Members", {Key(member)}}, {"RoleId", "admins"}}, false},
        {"RemoveMembers", {{"Group", group}, {"Members", {Key(owner)}}}, false},
        {"ChangeMemberRole",
         {{"Group", group}, {"Members", {Key(member)}}, {"OriginRoleId", "members"}, {"DestinationRoleId", "admins"}},
         false},
        {"InviteToGroup", {{"Group", group}, {"Entity", Key(stranger)}}, false},
        {"ListGroupInvitations", {{"Group", group}}, true},
        {"ListGroupApplications", {{"Group", group}}, false},
        {"ListGroupMembers", {{"Group", group}}, true},
    };
    for (const auto& c : cases) {
        // The stranger is refused even where a member may read, so the lists of a group are closed
        // to outsiders.
        auto byStranger = As(stranger, c.operation, c.body);
        EXPECT_EQ(byStranger.status, 403) << c.operation;
        EXPECT_EQ(byStranger.ErrorName(), "GroupNotAuthorized") << c.operation;
        auto byMember = As(member, c.operation, c.body);
        EXPECT_EQ(byMember.status, c.memberMayList ? 200 : 403) << c.operation << byMember.body.dump();
    }
    // The roles are as SetUp left them and no invitation exists, so no refused request took effect
    // in part.
    EXPECT_EQ(RoleMembers("admins"), std::vector<std::string>{owner.login.playerId});
    EXPECT_EQ(RoleMembers("members"), std::vector<std::string>{member.login.playerId});
    EXPECT_TRUE(As(owner, "ListGroupInvitations", {{"Group", group}}).Data()["Invitations"].empty());
}

// A battle team: "leader" is the admin role and its creator holds it; joiners are plain members.
TEST_F(GroupServiceTest, OnlyTheHolderOfTheAdminRoleLeadsAndAVacantLeadGoesToTheFirstMemberAsking) {
    // The order matters: the role must exist before anyone can hold it, and the owner must hold it
    // before it becomes the admin role, or the lead would be vacant. The owner keeps "admins"
    // beside "leader", which later shows that the old role no longer counts.
    ASSERT_EQ(As(owner, "CreateRole", {{"Group", Group()}, {"RoleId", "leader"}, {"RoleName", "leader"}}).status, 200);
    ASSERT_EQ(As(owner, "AddMembers", {{"Group", Group()}, {"Members", {Key(owner)}}, {"RoleId", "leader"}}).status, 200);
    ASSERT_EQ(As(owner, "UpdateGroup", {{"Group", Group()}, {"AdminRoleId", "leader"}}).status, 200);
    auto second = NewPlayer("second");
    ASSERT_EQ(As(owner, "InviteToGroup", {{"Group", Group()}, {"Entity", Key(second)}}).status, 200);
    ASSERT_EQ(As(second, "AcceptGroupInvitation", {{"Group", Group()}}).status, 200);
    // Compared as a list, so members are expected in the order in which they joined.
    EXPECT_EQ(RoleMembers("members"), (std::vector<std::string>{member.login.playerId, second.login.playerId}));

    // The same body serves both directions: AddMembers gives the role to the player, RemoveMembers
    // takes just this role away.
    auto toLeader = [&](const Player& who) {
        return json{{"Group", Group()}, {"Members", {Key(who)}}, {"RoleId", "leader"}};
    };
    struct Case {
        const char* what;
        const char* operation;
        json body;
    };
    // Everything a plain member might try while somebody leads: the leader's ordinary powers, and
    // three ways round them through the new role, the old one and the group's settings.
    std::vector<Case> refusedWhileLed = {
        {"kick the leader", "RemoveMembers", {{"Group", Group()}, {"Members", {Key(owner)}}}},
        {"kick another member", "RemoveMembers", {{"Group", Group()}, {"Members", {Key(second)}}}},
        {"invite", "InviteToGroup", {{"Group", Group()}, {"Entity", Key(stranger)}}},
        {"promote another", "AddMembers", toLeader(second)},
        {"promote itself past the leader", "AddMembers", toLeader(member)},
        {"take the old admin role", "AddMembers", {{"Group", Group()}, {"Members", {Key(member)}}, {"RoleId", "admins"}}},
        {"move the admin role", "UpdateGroup", {{"Group", Group()}, {"AdminRoleId", "members"}}},
    };
    for (const auto& c : refusedWhileLed) {
        EXPECT_EQ(As(member, c.operation, c.body).ErrorName(), "GroupNotAuthorized") << c.what;
    }
    // The list still names the owner alone, so neither promotion was stored.
    EXPECT_EQ(RoleMembers("leader"), std::vector<std::string>{owner.login.playerId});
    EXPECT_EQ(RoleMembers("members").size(), 2u);

    // The leader hands the lead on and steps down; holding "admins" no longer lets it lead.
    ASSERT_EQ(As(owner, "AddMembers", toLeader(member)).status, 200);
    EXPECT_EQ(RoleMembers("leader").size(), 2u) << "two leaders between the writes";
    // Since RoleId is given, the owner loses "leader" and stays in the group through "admins". The
    // next removal is then refused to a player who is a member but no longer leads.
    ASSERT_EQ(As(owner, "RemoveMembers", toLeader(owner)).status, 200);
    EXPECT_EQ(RoleMembers("leader"), std::vector<std::string>{member.login.playerId});
    EXPECT_EQ(As(owner, "RemoveMembers", {{"Group", Group()}, {"Members", {Key(second)}}}).ErrorName(),
              "GroupNotAuthorized");

    // The leader leaves: the first member to ask takes the lead, for itself only; the rest are refused.
    ASSERT_EQ(As(member, "RemoveMembers", {{"Group", Group()}, {"Members", {Key(member)}}}).status, 200);
    EXPECT_TRUE(RoleMembers("leader").empty());
    // The three refused requests come first, while the lead is vacant, because none of them may
    // use the vacancy up. The next request, by a member for itself and for the leading role, takes
    // it, and from then on the owner comes too late.
    EXPECT_EQ(As(stranger, "AddMembers", toLeader(stranger)).ErrorName(), "GroupNotAuthorized") << "not a member";
    EXPECT_EQ(As(second, "AddMembers", toLeader(owner)).ErrorName(), "GroupNotAuthorized") << "another";
    EXPECT_EQ(As(second, "AddMembers", {{"Group", Group()}, {"Members", {Key(second)}}, {"RoleId", "admins"}}).ErrorName(),
              "GroupNotAuthorized")
        << "a role that does not lead";
    EXPECT_EQ(As(second, "AddMembers", toLeader(second)).status, 200);
    EXPECT_EQ(As(owner, "AddMembers", toLeader(owner)).ErrorName(), "GroupNotAuthorized") << "second to ask";
    EXPECT_EQ(RoleMembers("leader"), std::vector<std::string>{second.login.playerId});
    // The lead gained this way carries real rights: the same invitation was refused to a plain
    // member above.
    EXPECT_EQ(As(second, "InviteToGroup", {{"Group", Group()}, {"Entity", Key(stranger)}}).status, 200);
}

// The invitation dialog offers only confirmed friends; before this rule a leader could invite, and
// so notify, any player whose id it knew.
TEST_F(GroupServiceTest, AnAdministratorInvitesOnlyItsConfirmedFriends) {
    auto outsider = NewPlayer("outsider", false);
    // The same request is sent in three states: no tie between the two, a request waiting, and a
    // confirmed friendship. Whatever changes in the answer is due to the friend tags.
    auto invite = [&] { return As(owner, "InviteToGroup", {{"Group", Group()}, {"Entity", Key(outsider)}}); };
    EXPECT_EQ(invite().ErrorName(), "GroupNotAuthorized");
    // A friend request still waiting is no friendship.
    Service().RunServer([&](ServerApi& server) {
        server.SetFriendTags(owner.login.playerId, outsider.login.playerId, {"_request"});
        server.SetFriendTags(outsider.login.playerId, owner.login.playerId, {"_requested"});
    });
    EXPECT_EQ(invite().ErrorName(), "GroupNotAuthorized");
    // The outsider has no invitation yet, so the refused attempts neither stored nor announced one
    // to it.
    EXPECT_TRUE(As(outsider, "ListMembershipOpportunities").Data()["Invitations"].empty());
    // Puts "_friend" on both sides, in place of the tags of the waiting request.
    MakeFriends(owner.login.playerId, outsider.login.playerId);
    EXPECT_EQ(invite().status, 200);
    EXPECT_EQ(As(outsider, "ListMembershipOpportunities").Data()["Invitations"].size(), 1u);
}

TEST_F(GroupServiceTest, APlayerActsForItselfOnly) {
    struct Case {
        const char* operation;
        json body;
    };
    // Each request names the member's entity but carries the stranger's token, so the service has
    // to compare the two and not just believe the body.
    auto notMine = Key(member);
    for (const auto& c : std::vector<Case>{{"ListMembership", {{"Entity", notMine}}},
                                           {"CreateGroup", {{"Entity", notMine}, {"GroupName", "TEAM_b"}}},
                                           {"ApplyToGroup", {{"Group", Group()}, {"Entity", notMine}}},
                                           {"AcceptGroupInvitation", {{"Group", Group()}, {"Entity", notMine}}},
                                           {"ListMembershipOpportunities", {{"Entity", notMine}}}}) {
        auto answer = As(stranger, c.operation, c.body);
        EXPECT_EQ(answer.ErrorName(), "GroupNotAuthorized") << c.operation;
    }
    // Nobody enters a group without an invitation or an application, not even by an administrator.
    auto added = As(owner, "AddMembers", {{"Group", Group()}, {"Members", {Key(stranger)}}});
    EXPECT_EQ(added.ErrorName(), "NotGroupMember");
    // An invitation is its invitee's: another player cannot take it up or decline it.
    ASSERT_EQ(As(owner, "InviteToGroup", {{"Group", Group()}, {"Entity", Key(stranger)}}).status, 200);
    auto third = NewPlayer("third");
    // The third player asks for itself and simply has no invitation. In the next request it names
    // the stranger's, which exists, and is refused for lack of rights.
    EXPECT_EQ(As(third, "AcceptGroupInvitation", {{"Group", Group()}}).ErrorName(), "GroupInvitationNotFound");
    EXPECT_EQ(As(third, "RemoveGroupInvitation", {{"Group", Group()}, {"Entity", Key(stranger)}}).ErrorName(),
              "GroupNotAuthorized");
    // ...but the invitee declines it itself, and a member leaves by itself.
    EXPECT_EQ(As(stranger, "RemoveGroupInvitation", {{"Group", Group()}, {"Entity", Key(stranger)}}).status, 200);
    EXPECT_EQ(As(member, "RemoveMembers", {{"Group", Group()}, {"Members", {Key(member)}}}).status, 200);
    // A member of no group gets an empty list and not an error.
    EXPECT_TRUE(As(member, "ListMembership").Data()["Groups"].empty());
}

TEST_F(GroupServiceTest, RequestsNameThingsThatExistWithTheRightToken) {
    auto unknownGroup = As(owner, "GetGroup", {{"Group", {{"Id", "FFFFFFFFFFFFFFFF"}, {"Type", "group"}}}});
    EXPECT_EQ(unknownGroup.ErrorName(), "GroupNotFound");
    // The id is right and the type is wrong; both must match, and the answer is the same as for an
    // id that does not exist.
    auto wrongType = As(owner, "GetGroup", {{"Group", {{"Id", groupId}, {"Type", "title_player_account"}}}});
    EXPECT_EQ(wrongType.ErrorName(), "GroupNotFound");
    auto unknownPlayer = As(owner, "InviteToGroup",
                            {{"Group", Group()}, {"Entity", {{"Id", "FFFFFFFFFFFFFFFF"}, {"Type", "title_player_account"}}}});
    EXPECT_EQ(unknownPlayer.ErrorName(), "PlayerNotFound");
    // The name SetUp gave its group; names are unique across groups, even for the same owner.
    EXPECT_EQ(As(owner, "CreateGroup", {{"GroupName", "TEAM_a"}}).ErrorName(), "GroupNameNotAvailable");
    EXPECT_EQ(As(owner, "CreateRole", {{"Group", Group()}, {"RoleId", "admins"}, {"RoleName", "x"}}).ErrorName(),
              "GroupRoleAlreadyExists");
    EXPECT_EQ(As(owner, "AddMembers", {{"Group", Group()}, {"Members", {Key(member)}}, {"RoleId", "nope"}}).ErrorName(),
              "GroupRoleNotFound");
    // The member already joined in SetUp, so there is nothing to invite it to.
    EXPECT_EQ(As(owner, "InviteToGroup", {{"Group", Group()}, {"Entity", Key(member)}}).ErrorName(),
              "AlreadyGroupMember");
    // A body that is valid JSON but no object is refused as a bad request.
    EXPECT_EQ(As(owner, "ListMembership", "not an object").status, 400);

    // The ticket belongs to a valid login, yet it does not stand in for the entity token.
    auto withTicket = Call("ListMembership", json::object(), {{"X-SessionTicket", owner.login.sessionTicket}});
    EXPECT_EQ(withTicket.status, 401);
    EXPECT_EQ(withTicket.ErrorName(), "EntityTokenMissing");
}

TEST_F(GroupServiceTest, InvitationsAndApplicationsLapseAfterSevenDays) {
    ASSERT_EQ(As(owner, "InviteToGroup", {{"Group", Group()}, {"Entity", Key(stranger)}}).status, 200);
    auto third = NewPlayer("third");
    ASSERT_EQ(As(third, "ApplyToGroup", {{"Group", Group()}}).status, 200);
    // The stranger holds an invitation and the third player has applied, so both ways into the
    // group are pending when the clock moves.
    auto opportunities = As(stranger, "ListMembershipOpportunities").Data();
    ASSERT_EQ(opportunities["Invitations"].size(), 1u);
    EXPECT_EQ(opportunities["Invitations"][0]["Expires"], "2026-01-08T00:00:00.000Z");

    // Exactly seven days bring the clock to the Expires value above, so the entry has lapsed at
    // that instant and not just after it.
    Advance(std::chrono::hours(24 * 7));
    // The same custom ids lead to the same players, so the group and its roles still apply to
    // them. The third player gets no new tokens, since it sends no further request.
    owner = NewPlayer("owner");  // the tokens lapsed too
    stranger = NewPlayer("stranger");
    EXPECT_TRUE(As(stranger, "ListMembershipOpportunities").Data()["Invitations"].empty());
    EXPECT_TRUE(As(owner, "ListGroupApplications", {{"Group", Group()}}).Data()["Applications"].empty());
    // Lapsed entries cannot be accepted either, so hiding them from the lists is not the whole
    // effect.
    EXPECT_EQ(As(stranger, "AcceptGroupInvitation", {{"Group", Group()}}).ErrorName(), "GroupInvitationNotFound");
    EXPECT_EQ(As(owner, "AcceptGroupApplication", {{"Group", Group()}, {"Entity", Key(third)}}).ErrorName(),
              "GroupApplicationNotFound");
}

TEST_F(GroupServiceTest, ADeletedGroupTakesItsMembershipsAndInvitationsWithIt) {
    ASSERT_EQ(As(owner, "InviteToGroup", {{"Group", Group()}, {"Entity", Key(stranger)}}).status, 200);
    ASSERT_EQ(As(owner, "DeleteGroup", {{"Group", Group()}}).status, 200);
    EXPECT_TRUE(As(member, "ListMembership").Data()["Groups"].empty());
    EXPECT_TRUE(As(stranger, "ListMembershipOpportunities").Data()["Invitations"].empty());
    // The name becomes free again with the deletion, although the same name was refused while the
    // group existed.
    EXPECT_EQ(As(owner, "CreateGroup", {{"GroupName", "TEAM_a"}}).status, 200);
}

// Who follows the groups (the pub/sub service's team hub) hears of a player that left, and only
// once the change is stored.
class GroupRemovalNoticeTest : public GroupServiceTest {
protected:
    using Notice = std::pair<std::string, std::string>;  // group, player

    void Configure() override {
        options_.groupMemberRemoved = [this](const std::string& group, const std::string& player) {
            // The lock lets the callback arrive on another thread than the one in which the test
            // takes the notices.
            std::lock_guard lock(mutex_);
            notices_.emplace_back(group, player);
        };
    }
    std::vector<Notice> TakeNotices() {
        std::lock_guard lock(mutex_);
        // Empties the list as it returns it, so each check covers what happened since the one
        // before.
        return std::exchange(notices_, {});
    }

private:
    std::mutex mutex_;
    std::vector<Notice> notices_;
};

TEST_F(GroupRemovalNoticeTest, TellsOfEachPlayerARequestTookOutOfTheGroup) {
    // The role ids are read from the group, so the test does not depend on their names.
    std::string memberRole = As(owner, "GetGroup", {{"Group", Group()}}).Data()["MemberRoleId"];
    std::string adminRole = As(owner, "GetGroup", {{"Group", Group()}}).Data()["AdminRoleId"];
    // Brings the member back between removals through the usual invitation, since each removal
    // leaves it outside the group.
    auto rejoin = [&] {
        ASSERT_EQ(As(owner, "InviteToGroup", {{"Group", Group()}, {"Entity", Key(member)}}).status, 200);
        ASSERT_EQ(As(member, "AcceptGroupInvitation", {{"Group", Group()}}).status, 200);
    };
    EXPECT_TRUE(TakeNotices().empty()) << "joining tells nothing";

    EXPECT_NE(As(stranger, "RemoveMembers", {{"Group", Group()}, {"Members", {Key(member)}}}).status, 200);
    // Moves the member from its one role to the admin role. It still holds exactly one role
    // afterwards, and the next step relies on that.
    EXPECT_EQ(As(owner, "ChangeMemberRole", {{"Group", Group()}, {"OriginRoleId", memberRole},
                                             {"DestinationRoleId", adminRole}, {"Members", {Key(member)}}})
                  .status,
              200);
    EXPECT_TRUE(TakeNotices().empty()) << "a refused removal and a change of role keep the member";

    // Names a role, so it takes that role alone; as it was the last one, the player is out of the
    // group and a notice is due.
    EXPECT_EQ(As(owner, "RemoveMembers", {{"Group", Group()}, {"RoleId", adminRole}, {"Members", {Key(member)}}}).status,
              200);
    // The list must match exactly, so a second notice for the same removal would fail here too.
    EXPECT_EQ(TakeNotices(), (std::vector<Notice>{{groupId, member.login.playerId}})) << "its last role taken";

    rejoin();
    // The notice does not depend on who asks: here the member removes itself, above the owner did
    // it.
    EXPECT_EQ(As(member, "RemoveMembers", {{"Group", Group()}, {"Members", {Key(member)}}}).status, 200);
    EXPECT_EQ(TakeNotices(), (std::vector<Notice>{{groupId, member.login.playerId}})) << "it left";

    rejoin();
    ASSERT_EQ(As(owner, "DeleteGroup", {{"Group", Group()}}).status, 200);
    auto notices = TakeNotices();
    // The order of the notices for a deleted group is left open, so both lists are sorted before
    // they are compared.
    std::sort(notices.begin(), notices.end());
    // The owner is told of as well, although it deleted the group itself; the stranger never
    // joined and is missing from the list.
    std::vector<Notice> everyone{{groupId, owner.login.playerId}, {groupId, member.login.playerId}};
    std::sort(everyone.begin(), everyone.end());
    EXPECT_EQ(notices, everyone) << "the group deleted";
}

}  // namespace
}  // namespace Orvik::Services::Backend
