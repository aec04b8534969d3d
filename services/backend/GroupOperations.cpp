/*
 * Answers the requests about groups: creating and changing them, their roles and members, and the
 * invitations and applications that lead into them. Each handler builds a GroupRequest, which
 * loads the caller's account and offers checks that throw a BackendError, and then reads or
 * changes the GroupStore and shapes the reply as JSON. Handlers finish their checks before their
 * first write, so a refused request has changed nothing. Membership means holding at least one
 * role, and administration means holding the group's admin role. Notices about removed members
 * wait until the request is committed.
 */
#include "services/backend/GroupOperations.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "services/backend/BackendError.h"
#include "services/backend/BackendServiceOptions.h"
#include "services/backend/BackendStorage.h"
#include "services/backend/IsoTime.h"
#include "services/backend/RequestFields.h"
#include "services/backend/ServerApi.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

constexpr const char* kPlayerType = "title_player_account";
constexpr const char* kMasterType = "master_player_account";
constexpr const char* kGroupType = "group";
constexpr std::size_t kMaxIdLength = 64;
constexpr std::size_t kMaxGroupNameLength = 128;
constexpr std::size_t kMaxRoleNameLength = 100;
// One request can name as many entities as a full group holds.
constexpr std::size_t kMaxEntitiesPerRequest = GroupOperations::kMaxMembersPerGroup;
// The tag a confirmed friend carries in the inviter's friend list (a pending request carries others).
constexpr const char* kFriendTag = "_friend";

json Key(const std::string& id, const char* type) { return {{"Id", id}, {"Type", type}}; }

// A party has two ids. The playerId is what the stores are asked with and goes out as the master
// account; the entityId is what requests name and goes out as the title player.
json Lineage(const GroupParty& party) {
    return {{"Key", Key(party.entityId, kPlayerType)},
            {"Lineage", {{kMasterType, Key(party.playerId, kMasterType)}, {kPlayerType, Key(party.entityId, kPlayerType)}}}};
}

json GroupDescription(const GroupRecord& group) {
    // Starting from an explicit object makes a group without roles answer {} rather than null.
    json roles = json::object();
    for (const auto& [id, name] : group.roles) roles[id] = name;
    return {{"AdminRoleId", group.adminRoleId},
            {"Created", IsoTime::FormatMillis(group.createdAt)},
            {"Group", Key(group.groupId, kGroupType)},
            {"GroupName", group.name},
            {"MemberRoleId", group.memberRoleId},
            {"ProfileVersion", group.profileVersion},
            {"Roles", roles}};
}

// The shorter form used in membership lists. Roles are an array of id and name pairs here, while
// GroupDescription gives an object keyed by role id, so the two are not interchangeable for a
// client.
json GroupWithRoles(const GroupRecord& group) {
    json roles = json::array();
    for (const auto& [id, name] : group.roles) roles.push_back({{"RoleId", id}, {"RoleName", name}});
    return {{"Group", Key(group.groupId, kGroupType)},
            {"GroupName", group.name},
            {"ProfileVersion", group.profileVersion},
            {"Roles", roles}};
}

json Invitation(const GroupInvitationRecord& invitation) {
    return {{"Expires", IsoTime::FormatMillis(invitation.expiresAt)},
            {"Group", Key(invitation.groupId, kGroupType)},
            {"InvitedByEntity", Lineage(invitation.invitedBy)},
            {"InvitedEntity", Lineage(invitation.invited)},
            {"RoleId", invitation.roleId}};
}

json Application(const GroupApplicationRecord& application) {
    return {{"Entity", Lineage(application.applicant)},
            {"Expires", IsoTime::FormatMillis(application.expiresAt)},
            {"Group", Key(application.groupId, kGroupType)}};
}

// An entity key of the request: {"Id", "Type"}, both texts.
std::pair<std::string, std::string> ReadKey(const json& value, const char* name) {
    // Checked first because the field readers below expect an object to look in.
    if (!value.is_object()) throw BackendError::InvalidParam(name, "must be an entity key {Id, Type}");
    auto id = RequestFields::Text(value, "Id", kMaxIdLength);
    auto type = RequestFields::Text(value, "Type", kMaxIdLength);
    return {id, type};
}

// One request of the groups service, run as the authenticated caller.
class GroupRequest {
public:
    // Construction fails when the caller has no account, so the methods below can rely on me_
    // being filled.
    explicit GroupRequest(OperationContext& ctx) : ctx_(ctx), groups_(ctx.storage.Groups()) {
        auto account = ctx.storage.Accounts().Find(ctx.playerId);
        if (!account) throw BackendError(BackendErrorCode::PlayerNotFound, "Player not found");
        me_ = {account->playerId, account->entityId};
    }

    const json& Body() const { return ctx_.body; }
    const GroupParty& Me() const { return me_; }
    GroupStore& Groups() { return groups_; }
    std::int64_t Now() const { return ctx_.now; }

    GroupRecord RequireGroup() {
        auto it = Body().find("Group");
        if (it == Body().end()) throw BackendError::InvalidParam("Group", "is required");
        auto [id, type] = ReadKey(*it, "Group");
        // A key of another type is treated like an unknown id, so {"Id": "x", "Type":
        // "title_player_account"} gives GroupNotFound without a lookup. The record returned is a
        // copy: it does not follow later writes, and handlers that need the new profile version
        // must read the group again.
        auto group = type == kGroupType ? groups_.Find(id) : std::nullopt;
        if (!group) throw BackendError(BackendErrorCode::GroupNotFound, "Group not found", {{"Group", {id}}});
        return *group;
    }

    // A player named by its title player entity.
    GroupParty RequirePlayer(const json& value, const char* name) {
        auto [id, type] = ReadKey(value, name);
        // Only the title player type is accepted. A master account key is refused as
        // PlayerNotFound, even though replies contain such keys in their lineage.
        auto account = type == kPlayerType ? ctx_.storage.Accounts().FindByEntityId(id) : std::nullopt;
        if (!account) throw BackendError(BackendErrorCode::PlayerNotFound, "Player not found", {{name, {id}}});
        return {account->playerId, account->entityId};
    }

    GroupParty RequireEntity(const char* name) {
        auto it = Body().find(name);
        if (it == Body().end()) throw BackendError::InvalidParam(name, "is required");
        return RequirePlayer(*it, name);
    }

    // Resolves the whole list before returning, so one unknown entity fails the request before
    // anything is written. An empty array is accepted, and an entity named twice appears twice in
    // the result.
    std::vector<GroupParty> RequireMembers() {
        auto it = Body().find("Members");
        if (it == Body().end() || !it->is_array() || it->size() > kMaxEntitiesPerRequest) {
            throw BackendError::InvalidParam("Members", "must be an array of at most " +
                                                            std::to_string(kMaxEntitiesPerRequest) + " entity keys");
        }
        std::vector<GroupParty> members;
        for (const auto& key : *it) members.push_back(RequirePlayer(key, "Members"));
        return members;
    }

    // A request may name the caller's own entity, and no other.
    void RequireSelfIfNamed() {
        auto it = Body().find("Entity");
        // A missing or null Entity means the caller.
        if (it == Body().end() || it->is_null()) return;
        auto [id, type] = ReadKey(*it, "Entity");
        if (type != kPlayerType || id != me_.entityId) NotAuthorized("an entity other than the caller's own");
    }

    // Asks the store on each call instead of relying on the group record, so the answer includes
    // role changes made earlier in the same request. The admin role id itself does come from the
    // record passed in.
    bool IsAdmin(const GroupRecord& group, const std::string& playerId) {
        return groups_.RolesOf(group.groupId, playerId).count(group.adminRoleId) > 0;
    }
    // There is no separate membership flag to test: a player without any role in the group is not
    // a member.
    bool IsMember(const GroupRecord& group, const std::string& playerId) {
        return !groups_.RolesOf(group.groupId, playerId).empty();
    }
    bool AnyoneHolds(const GroupRecord& group, const std::string& roleId) {
        auto members = groups_.Members(group.groupId);
        return std::any_of(members.begin(), members.end(), [&](const auto& member) { return member.roleIds.count(roleId) > 0; });
    }

    void RequireAdmin(const GroupRecord& group) {
        if (!IsAdmin(group, me_.playerId)) NotAuthorized("a group the caller does not administer");
    }
    void RequireMember(const GroupRecord& group, const GroupParty& party) {
        if (!IsMember(group, party.playerId)) {
            throw BackendError(BackendErrorCode::NotGroupMember, "The entity is not a member of the group",
                               {{"Entity", {party.entityId}}});
        }
    }

    // With required set, a missing field is an error. Otherwise a missing field selects the
    // group's member role, which is returned without the existence check that a named role goes
    // through.
    std::string RequireRole(const GroupRecord& group, const char* name, bool required) {
        auto roleId = required ? std::optional(RequestFields::Text(Body(), name, kMaxIdLength))
                               : RequestFields::OptionalText(Body(), name, kMaxIdLength);
        if (!roleId) return group.memberRoleId;
        RequireExistingRole(group, *roleId);
        return *roleId;
    }

    // Static because it needs only the group record. The roles are those at the time the record
    // was read.
    static void RequireExistingRole(const GroupRecord& group, const std::string& roleId) {
        bool exists = std::any_of(group.roles.begin(), group.roles.end(), [&](const auto& role) { return role.first == roleId; });
        if (!exists) throw BackendError(BackendErrorCode::GroupRoleNotFound, "Role not found", {{"RoleId", {roleId}}});
    }

    // Into the group with that role; the invitation and application that led here are spent.
    void Join(const GroupRecord& group, const GroupParty& party, const std::string& roleId) {
        // The limits apply to newcomers only; someone already in the group just gains a role and
        // takes no extra place. The counts are taken before the join, so with a limit of 50 the
        // 50th member gets in at a count of 49 and the next is refused at 50.
        if (!IsMember(group, party.playerId)) {
            if (groups_.Members(group.groupId).size() >= GroupOperations::kMaxMembersPerGroup ||
                groups_.MembershipCount(party.playerId) >= GroupOperations::kMaxGroupsPerPlayer) {
                throw BackendError(BackendErrorCode::GroupLimitReached, "The group or the player is full");
            }
        }
        groups_.AddToRole(group.groupId, party.playerId, roleId, Now());
        // Both are removed whichever of them led here, so a player who was invited and had also
        // applied leaves no pending entry behind.
        groups_.RemoveInvitation(group.groupId, party.playerId);
        groups_.RemoveApplication(group.groupId, party.playerId);
    }

    void RequireRoomForPending(const GroupRecord& group) {
        // Invitations and applications share one limit: if it were 10, six invitations and four
        // applications would leave no room for either kind.
        if (groups_.InvitationsOfGroup(group.groupId, Now()).size() + groups_.ApplicationsOfGroup(group.groupId, Now()).size() >=
            GroupOperations::kMaxPendingPerGroup) {
            throw BackendError(BackendErrorCode::GroupLimitReached, "The group has too many pending invitations and applications");
        }
    }

    // The invitation dialog offers only confirmed friends; a stranger is not the caller's to invite.
    void RequireFriend(const GroupParty& party) {
        // The lookup runs from the caller's list to the other player. A row that exists only in
        // the other player's list does not count, nor does a row without the friend tag.
        auto relation = ctx_.storage.Friends().Find(me_.playerId, party.playerId);
        bool confirmed = relation && std::find(relation->tags.begin(), relation->tags.end(), kFriendTag) != relation->tags.end();
        if (!confirmed) NotAuthorized("a player who is not the caller's friend");
    }

    void RequireNotMember(const GroupRecord& group, const GroupParty& party) {
        if (IsMember(group, party.playerId)) {
            throw BackendError(BackendErrorCode::AlreadyGroupMember, "The entity is already a member of the group",
                               {{"Entity", {party.entityId}}});
        }
    }

    // Whoever follows the groups hears of it once the request is stored, not before: a rolled back
    // removal removes nobody.
    void TellRemoved(const std::string& groupId, const std::string& playerId) {
        const auto& tell = ctx_.options.groupMemberRemoved;
        // The callback and both ids are captured by value because the lambda runs after the
        // handler has returned, when references to its locals would dangle. Without a configured
        // callback nothing is queued.
        if (tell) ctx_.server.AfterCommit([tell, groupId, playerId] { tell(groupId, playerId); });
    }

    // Marked noreturn so that callers can use it as the end of a failed check without a return of
    // their own.
    [[noreturn]] static void NotAuthorized(const std::string& what) {
        throw BackendError(BackendErrorCode::GroupNotAuthorized, "The caller may not act on " + what);
    }

private:
    // A reference, as is the store below, so a GroupRequest must not outlive the context; handlers
    // keep it as a local variable.
    OperationContext& ctx_;
    GroupStore& groups_;
    GroupParty me_;
};

json ListMembership(OperationContext& ctx) {
    GroupRequest request(ctx);
    request.RequireSelfIfNamed();
    json groups = json::array();
    // The list is built from the caller's own id. The Entity field has only been checked against
    // it and selects nothing.
    for (const auto& group : request.Groups().GroupsOf(request.Me().playerId)) groups.push_back(GroupWithRoles(group));
    return {{"Groups", groups}};
}

json CreateGroup(OperationContext& ctx) {
    GroupRequest request(ctx);
    request.RequireSelfIfNamed();
    auto name = RequestFields::Text(ctx.body, "GroupName", kMaxGroupNameLength);
    // The name and the player's group count are both checked before Create. The test and the write
    // are separate steps, which works because requests are handled one after another.
    if (request.Groups().FindByName(name)) {
        throw BackendError(BackendErrorCode::GroupNameNotAvailable, "The group name is taken", {{"GroupName", {name}}});
    }
    if (request.Groups().MembershipCount(request.Me().playerId) >= GroupOperations::kMaxGroupsPerPlayer) {
        throw BackendError(BackendErrorCode::GroupLimitReached, "The player belongs to too many groups");
    }
    return GroupDescription(request.Groups().Create(name, request.Me().playerId, ctx.now));
}

json UpdateGroup(OperationContext& ctx) {
    GroupRequest request(ctx);
    auto group = request.RequireGroup();
    request.RequireAdmin(group);
    // Guards against overwriting a change the caller has not seen: if it read version 7 and the
    // group is now at 8, the update is refused. A missing or null field skips the check. The
    // integer test comes first because converting a text value would throw a JSON error instead.
    if (auto it = ctx.body.find("ExpectedProfileVersion"); it != ctx.body.end() && !it->is_null()) {
        if (!it->is_number_integer() || it->get<std::int64_t>() != group.profileVersion) {
            throw BackendError::InvalidParam("ExpectedProfileVersion", "does not match the group's profile version");
        }
    }
    auto name = RequestFields::OptionalText(ctx.body, "GroupName", kMaxGroupNameLength);
    auto adminRoleId = RequestFields::OptionalText(ctx.body, "AdminRoleId", kMaxIdLength);
    auto memberRoleId = RequestFields::OptionalText(ctx.body, "MemberRoleId", kMaxIdLength);
    // Both roles must exist already. An admin role id that matched no role would leave the group
    // with nobody who passes RequireAdmin.
    if (adminRoleId) GroupRequest::RequireExistingRole(group, *adminRoleId);
    if (memberRoleId) GroupRequest::RequireExistingRole(group, *memberRoleId);
    // Sending the current name again is allowed; without the comparison, FindByName would find
    // this very group and report the name as taken.
    if (name && *name != group.name && request.Groups().FindByName(*name)) {
        throw BackendError(BackendErrorCode::GroupNameNotAvailable, "The group name is taken", {{"GroupName", {*name}}});
    }
    request.Groups().Update(group.groupId, name, adminRoleId, memberRoleId);
    // The group is read again because the local record still has the version from before the
    // update.
    return {{"OperationReason", "Updated"},
            {"ProfileVersion", request.Groups().Find(group.groupId)->profileVersion},
            {"SetResult", "Updated"}};
}

json DeleteGroup(OperationContext& ctx) {
    GroupRequest request(ctx);
    auto group = request.RequireGroup();
    request.RequireAdmin(group);
    // The members must be read before the deletion, since they are the ones to be told afterwards
    // and the store no longer has the group by then.
    auto members = request.Groups().Members(group.groupId);
    request.Groups().Delete(group.groupId);
    for (const auto& member : members) request.TellRemoved(group.groupId, member.member.playerId);
    return json::object();
}

json GetGroup(OperationContext& ctx) {
    GroupRequest request(ctx);
    // When both fields are present, Group wins and GroupName is not looked at.
    if (ctx.body.contains("Group")) return GroupDescription(request.RequireGroup());
    auto name = RequestFields::Text(ctx.body, "GroupName", kMaxGroupNameLength);
    auto group = request.Groups().FindByName(name);
    if (!group) throw BackendError(BackendErrorCode::GroupNotFound, "Group not found", {{"GroupName", {name}}});
    return GroupDescription(*group);
}

json CreateRole(OperationContext& ctx) {
    GroupRequest request(ctx);
    auto group = request.RequireGroup();
    request.RequireAdmin(group);
    auto roleId = RequestFields::Text(ctx.body, "RoleId", kMaxIdLength);
    auto roleName = RequestFields::Text(ctx.body, "RoleName", kMaxRoleNameLength);
    // Only the id has to be unique; two roles may share a name. A duplicate id is reported before
    // the limit, so repeating a creation in a group with the full number of roles still says that
    // the role exists.
    for (const auto& [id, name] : group.roles) {
        if (id == roleId) throw BackendError(BackendErrorCode::GroupRoleAlreadyExists, "The role exists", {{"RoleId", {roleId}}});
    }
    if (group.roles.size() >= GroupOperations::kMaxRolesPerGroup) {
        throw BackendError(BackendErrorCode::GroupLimitReached, "The group has too many roles");
    }
    request.Groups().AddRole(group.groupId, roleId, roleName);
    return {{"ProfileVersion", request.Groups().Find(group.groupId)->profileVersion}, {"RoleId", roleId}, {"RoleName", roleName}};
}

json AddMembers(OperationContext& ctx) {
    GroupRequest request(ctx);
    auto group = request.RequireGroup();
    // Without a RoleId this is the member role, so the exception for a vacant admin role applies
    // only if the request names that role or the two roles are the same.
    auto roleId = request.RequireRole(group, "RoleId", false);
    auto members = request.RequireMembers();
    // A group whose administrators all left would be stuck: a member may then take the admin role,
    // for itself alone. Requests are serialised, so of members racing for it the first wins.
    bool selfToVacantAdmin = roleId == group.adminRoleId && members.size() == 1 &&
                             members[0].playerId == request.Me().playerId && request.IsMember(group, request.Me().playerId) &&
                             !request.AnyoneHolds(group, group.adminRoleId);
    // Everyone else needs the admin role, including a member who names itself together with
    // another player.
    if (!selfToVacantAdmin) request.RequireAdmin(group);
    // This operation only gives further roles to people already in the group. Outsiders come in
    // through Join, where the size limits are checked. All entries are tested before the first
    // role is added.
    for (const auto& member : members) request.RequireMember(group, member);
    for (const auto& member : members) request.Groups().AddToRole(group.groupId, member.playerId, roleId, ctx.now);
    return json::object();
}

// With a role the members leave that role (and the group once they hold none); without, the group.
json RemoveMembers(OperationContext& ctx) {
    GroupRequest request(ctx);
    auto group = request.RequireGroup();
    auto roleId = RequestFields::OptionalText(ctx.body, "RoleId", kMaxIdLength);
    if (roleId) GroupRequest::RequireExistingRole(group, *roleId);
    auto members = request.RequireMembers();
    // Players may leave by themselves without being administrators. For an empty list all_of is
    // true as well, so no admin role is asked for, and the loops below then change nothing.
    bool onlySelf = std::all_of(members.begin(), members.end(),
                                [&](const GroupParty& member) { return member.playerId == request.Me().playerId; });
    if (!onlySelf) request.RequireAdmin(group);
    for (const auto& member : members) request.RequireMember(group, member);
    for (const auto& member : members) {
        if (roleId) {
            request.Groups().RemoveFromRole(group.groupId, member.playerId, *roleId);
        } else {
            request.Groups().RemoveMember(group.groupId, member.playerId);
        }
        // The store is asked again after the removal. Someone who held two roles and lost one is
        // still a member and causes no notice; losing the last role does.
        if (!request.IsMember(group, member.playerId)) request.TellRemoved(group.groupId, member.playerId);
    }
    return json::object();
}

json ChangeMemberRole(OperationContext& ctx) {
    GroupRequest request(ctx);
    auto group = request.RequireGroup();
    request.RequireAdmin(group);
    // Both roles must be named, because falling back to the member role could move people
    // somewhere the caller did not ask for.
    auto origin = request.RequireRole(group, "OriginRoleId", true);
    auto destination = request.RequireRole(group, "DestinationRoleId", true);
    auto members = request.RequireMembers();
    // All members are tested before anyone is moved, so one who lacks the origin role stops the
    // request for the whole list.
    for (const auto& member : members) {
        if (request.Groups().RolesOf(group.groupId, member.playerId).count(origin) == 0) {
            throw BackendError(BackendErrorCode::NotGroupMember, "The entity does not hold the origin role",
                               {{"Entity", {member.entityId}}});
        }
    }
    for (const auto& member : members) {
        // The new role is added before the old one is removed. In the other order a member whose
        // only role is the origin would briefly hold none, and so drop out of the group. If both
        // roles are the same, the removal is skipped, as it would take away the role just given.
        request.Groups().AddToRole(group.groupId, member.playerId, destination, ctx.now);
        if (origin != destination) request.Groups().RemoveFromRole(group.groupId, member.playerId, origin);
    }
    return json::object();
}

json ListGroupMembers(OperationContext& ctx) {
    GroupRequest request(ctx);
    auto group = request.RequireGroup();
    if (!request.IsMember(group, request.Me().playerId)) GroupRequest::NotAuthorized("a group the caller is not a member of");
    auto members = request.Groups().Members(group.groupId);
    json roles = json::array();
    // Members are grouped by role, so a player with two roles appears under both, and a role
    // nobody holds is listed with an empty array. The member list is read once and scanned for
    // each role.
    for (const auto& [roleId, roleName] : group.roles) {
        json list = json::array();
        for (const auto& member : members) {
            if (member.roleIds.count(roleId)) list.push_back(Lineage(member.member));
        }
        roles.push_back({{"Members", list}, {"RoleId", roleId}, {"RoleName", roleName}});
    }
    return {{"Members", roles}};
}

json ApplyToGroup(OperationContext& ctx) {
    GroupRequest request(ctx);
    request.RequireSelfIfNamed();
    auto group = request.RequireGroup();
    const auto& me = request.Me();
    request.RequireNotMember(group, me);
    auto invitation = request.Groups().FindInvitation(group.groupId, me.playerId, ctx.now);
    // The flag is read only when there is an invitation. Without the flag the invitation stays
    // where it is and the application is stored beside it.
    if (invitation && RequestFields::Bool(ctx.body, "AutoAcceptOutstandingInvite", false)) {
        request.Join(group, me, invitation->roleId);
        // The caller is a member already and nothing is pending, so the expiry given is the
        // present time.
        return {{"Entity", Lineage(me)}, {"Expires", IsoTime::FormatMillis(ctx.now)}, {"Group", Key(group.groupId, kGroupType)}};
    }
    // The limit is checked only for a new application. A player whose application is still
    // outstanding can apply again and get a later expiry even when the group has no room for more.
    if (!request.Groups().FindApplication(group.groupId, me.playerId, ctx.now)) request.RequireRoomForPending(group);
    auto expires = ctx.now + GroupOperations::kPendingLifetimeMillis;
    request.Groups().PutApplication(group.groupId, me.playerId, expires);
    return {{"Entity", Lineage(me)}, {"Expires", IsoTime::FormatMillis(expires)}, {"Group", Key(group.groupId, kGroupType)}};
}

json ListGroupApplications(OperationContext& ctx) {
    GroupRequest request(ctx);
    auto group = request.RequireGroup();
    request.RequireAdmin(group);
    json list = json::array();
    for (const auto& application : request.Groups().ApplicationsOfGroup(group.groupId, ctx.now)) {
        list.push_back(Application(application));
    }
    return {{"Applications", list}};
}

json AcceptGroupApplication(OperationContext& ctx) {
    GroupRequest request(ctx);
    auto group = request.RequireGroup();
    request.RequireAdmin(group);
    auto applicant = request.RequireEntity("Entity");
    // The application must still be outstanding at the time of the request; an administrator
    // cannot use this to bring in a player who never applied.
    if (!request.Groups().FindApplication(group.groupId, applicant.playerId, ctx.now)) {
        throw BackendError(BackendErrorCode::GroupApplicationNotFound, "Application not found");
    }
    // An application names no role, so the applicant gets the member role. Join checks the limits
    // again, so accepting can still fail if the group or the player has filled up since the
    // application was made.
    request.Join(group, applicant, group.memberRoleId);
    return json::object();
}

// By an administrator (decline) or by the applicant (withdraw).
json RemoveGroupApplication(OperationContext& ctx) {
    GroupRequest request(ctx);
    auto group = request.RequireGroup();
    auto applicant = request.RequireEntity("Entity");
    // The comparison uses the resolved playerId, so it depends on the account found and not on how
    // the request spelled the key.
    if (applicant.playerId != request.Me().playerId) request.RequireAdmin(group);
    if (!request.Groups().FindApplication(group.groupId, applicant.playerId, ctx.now)) {
        throw BackendError(BackendErrorCode::GroupApplicationNotFound, "Application not found");
    }
    request.Groups().RemoveApplication(group.groupId, applicant.playerId);
    return json::object();
}

json ListMembershipOpportunities(OperationContext& ctx) {
    GroupRequest request(ctx);
    request.RequireSelfIfNamed();
    json applications = json::array();
    // The player's side of the pending entries: both lists are fetched by the caller's id and can
    // span many groups, whereas the two group listings each cover one group.
    for (const auto& application : request.Groups().ApplicationsOfPlayer(request.Me().playerId, ctx.now)) {
        applications.push_back(Application(application));
    }
    json invitations = json::array();
    for (const auto& invitation : request.Groups().InvitationsOfPlayer(request.Me().playerId, ctx.now)) {
        invitations.push_back(Invitation(invitation));
    }
    return {{"Applications", applications}, {"Invitations", invitations}};
}

// Members see who is invited (a team shows its pending invitations to everyone in it).
json ListGroupInvitations(OperationContext& ctx) {
    GroupRequest request(ctx);
    auto group = request.RequireGroup();
    if (!request.IsMember(group, request.Me().playerId)) GroupRequest::NotAuthorized("a group the caller is not a member of");
    json list = json::array();
    for (const auto& invitation : request.Groups().InvitationsOfGroup(group.groupId, ctx.now)) {
        list.push_back(Invitation(invitation));
    }
    return {{"Invitations", list}};
}

json InviteToGroup(OperationContext& ctx) {
    GroupRequest request(ctx);
    auto group = request.RequireGroup();
    request.RequireAdmin(group);
    auto invited = request.RequireEntity("Entity");
    auto roleId = request.RequireRole(group, "RoleId", false);
    request.RequireNotMember(group, invited);
    // The friendship is required even if the player has applied to the group, so an administrator
    // who is no friend has to use AcceptGroupApplication instead.
    request.RequireFriend(invited);
    if (request.Groups().FindApplication(group.groupId, invited.playerId, ctx.now) &&
        RequestFields::Bool(ctx.body, "AutoAcceptOutstandingApplication", false)) {
        // Here the applicant gets the role named in the request, or the member role if none is
        // named.
        request.Join(group, invited, roleId);
        // No invitation was stored, but the reply keeps the same shape, with the present time as
        // its expiry. The fields are given by position, the invited player before the inviter;
        // both have the same type, so swapping them would compile and report them the wrong way
        // round.
        return Invitation({group.groupId, invited, request.Me(), roleId, ctx.now});
    }
    // As with applications, an invitation that is still outstanding can be renewed without needing
    // room under the limit.
    if (!request.Groups().FindInvitation(group.groupId, invited.playerId, ctx.now)) request.RequireRoomForPending(group);
    auto expires = ctx.now + GroupOperations::kPendingLifetimeMillis;
    request.Groups().PutInvitation(group.groupId, invited.playerId, request.Me().playerId, roleId, expires);
    return Invitation({group.groupId, invited, request.Me(), roleId, expires});
}

json AcceptGroupInvitation(OperationContext& ctx) {
    GroupRequest request(ctx);
    request.RequireSelfIfNamed();
    auto group = request.RequireGroup();
    auto invitation = request.Groups().FindInvitation(group.groupId, request.Me().playerId, ctx.now);
    if (!invitation) throw BackendError(BackendErrorCode::GroupInvitationNotFound, "Invitation not found");
    // The role is the one stored with the invitation, and nothing in the request can change it.
    // Friendship with the inviter is not checked again, but the size limits are, inside Join.
    request.Join(group, request.Me(), invitation->roleId);
    return json::object();
}

// By an administrator (withdraw) or by the invited player (decline).
json RemoveGroupInvitation(OperationContext& ctx) {
    GroupRequest request(ctx);
    auto group = request.RequireGroup();
    auto invited = request.RequireEntity("Entity");
    if (invited.playerId != request.Me().playerId) request.RequireAdmin(group);
    // Looked up with the request's time, so there must be an outstanding invitation to remove;
    // repeating the removal gives GroupInvitationNotFound.
    if (!request.Groups().FindInvitation(group.groupId, invited.playerId, ctx.now)) {
        throw BackendError(BackendErrorCode::GroupInvitationNotFound, "Invitation not found");
    }
    request.Groups().RemoveInvitation(group.groupId, invited.playerId);
    return json::object();
}

}  // namespace

// The handlers have internal linkage and are reached only through this table. The text keys are
// the operation names, so renaming a handler leaves them as they are, while changing a key changes
// what clients must call.
void GroupOperations::Register(BackendOperationTable& table) {
    auto entity = OperationAuth::EntityToken;
    table["ListMembership"] = {entity, ListMembership};
    table["CreateGroup"] = {entity, CreateGroup};
    table["UpdateGroup"] = {entity, UpdateGroup};
    table["DeleteGroup"] = {entity, DeleteGroup};
    table["GetGroup"] = {entity, GetGroup};
    table["CreateRole"] = {entity, CreateRole};
    table["AddMembers"] = {entity, AddMembers};
    table["RemoveMembers"] = {entity, RemoveMembers};
    table["ChangeMemberRole"] = {entity, ChangeMemberRole};
    table["ListGroupMembers"] = {entity, ListGroupMembers};
    table["ApplyToGroup"] = {entity, ApplyToGroup};
    table["ListGroupApplications"] = {entity, ListGroupApplications};
    table["AcceptGroupApplication"] = {entity, AcceptGroupApplication};
    table["RemoveGroupApplication"] = {entity, RemoveGroupApplication};
    table["ListMembershipOpportunities"] = {entity, ListMembershipOpportunities};
    table["ListGroupInvitations"] = {entity, ListGroupInvitations};
    table["InviteToGroup"] = {entity, InviteToGroup};
    table["AcceptGroupInvitation"] = {entity, AcceptGroupInvitation};
    table["RemoveGroupInvitation"] = {entity, RemoveGroupInvitation};
}

}  // namespace Orvik::Services::Backend
