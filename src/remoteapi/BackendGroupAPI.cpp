/*
 * Turns each group operation into a typed request to the groups service and returns the part of
 * the answer that callers need. Most methods hand a request builder and the matching service
 * function to one shared helper, which adds the authentication and awaits the answer. Log lines
 * come after the await, so a request that throws logs nothing. Inviting a player first reads the
 * account to find the entity, and the two battle team notices go through a cloud function instead
 * of the groups service.
 */
#include "src/remoteapi/BackendGroupAPI.h"

#include <stdexcept>

#include "platform/backend/GroupsAPI.h"
#include "platform/core/Debug.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/CloudFunctionArguments.h"

namespace Orvik::RemoteAPI {
namespace {

using Platform::Backend::AuthenticationContext;
using Platform::Backend::EmptyResponse;
using Platform::Backend::GroupsAPI;
using Async = Platform::Async::Task<>;

// Completes a group's entity key when only its id is known, as in GetGroup.
constexpr const char* kGroupType = "group";
// Sent as role ids by SetAdminPolicy and SetAdmin, so they must equal the ids of the roles in the
// group, not their display names.
constexpr const char* kAdminRoleId = "admins";
constexpr const char* kMemberRoleId = "members";

// One groups-service request through the call core: `make` builds the request, `send` sends it.
template <class Result, class Request, class Make>
Platform::Async::Task<Result> Run(const APIContext& context, Make make,
                                  Platform::Async::Task<Platform::Backend::BackendResult<Result>> (*send)(Request)) {
    // The builder runs inside this callback, so the request is made when the call core asks for
    // it. The callback is not mutable, so `make` must be callable as const: builders copy their
    // captures into the request instead of moving them. Callers name only Result, as Request is
    // deduced from the service function's parameter.
    auto pending = BackendAPI::Call<Result>(context, [make = std::move(make), send](const AuthenticationContext& auth) {
        Request request = make();
        request.AuthenticationContext = auth;
        return send(std::move(request));
    });
    auto result = co_await pending;
    co_return std::move(result.Result);
}

// Used for log lines only. Ids "a" and "b" give "a,b", because the comma is added only once the
// string has content; an empty list gives an empty string.
std::string JoinedIds(const std::vector<Platform::Backend::EntityKey>& keys) {
    std::string ids;
    for (const auto& key : keys) ids += (ids.empty() ? "" : ",") + key.Id;
    return ids;
}

// `type` is kept as a bare pointer across the coroutine, so pass a string literal. The function's
// result is dropped, but an exception from the call still reaches whoever awaits this.
Async NotifyBattleTeam(APIContext context, const char* type, std::vector<std::string> playerIds, std::string groupId) {
    CloudFunctionArguments args;
    args.Text("Type", type).TextList("PlayFabIDs", playerIds).Text("Group", groupId);
    auto pending = BackendAPI::ExecuteAzureCloudScript(std::move(context), "NotifyBattleTeamOperation", args.Dump());
    co_await pending;
}

}  // namespace

// The builders call this inside Run's callback, so a missing session comes to light when the
// request is built, not when the public method is entered.
BackendGroupAPI::EntityKey BackendGroupAPI::CreatePlayerEntityKey(const APIContext& context) {
    if (!context.Session) throw std::invalid_argument("The request context holds no session");
    const auto& entity = context.Session->Entity();
    return EntityKey{entity.Id, entity.Type};
}

Platform::Async::Task<std::vector<BackendGroupAPI::Group>> BackendGroupAPI::ListUpGroup(APIContext context) const {
    auto pending = Run<Platform::Backend::ListMembershipResponse>(
        context,
        [context] {
            Platform::Backend::ListMembershipRequest request;
            request.Entity = CreatePlayerEntityKey(context);
            return request;
        },
        &GroupsAPI::ListMembership);
    auto answer = co_await pending;
    co_return std::move(answer.Groups);
}

Platform::Async::Task<BackendGroupAPI::EntityKey> BackendGroupAPI::CreateGroup(APIContext context,
                                                                              std::string groupName) const {
    auto pending = Run<Platform::Backend::CreateGroupResponse>(
        context,
        [context, groupName] {
            Platform::Backend::CreateGroupRequest request;
            // The group is created on behalf of the player's own entity.
            request.Entity = CreatePlayerEntityKey(context);
            request.GroupName = groupName;
            return request;
        },
        &GroupsAPI::CreateGroup);
    auto answer = co_await pending;
    co_return std::move(answer.Group);
}

Async BackendGroupAPI::SetAdminPolicy(APIContext context, Group group) const {
    auto pending = Run<Platform::Backend::UpdateGroupResponse>(
        context,
        [group] {
            Platform::Backend::UpdateGroupRequest request;
            request.Group = group.Group;
            // Makes the administrator role the group's default role for members, which is what
            // newcomers receive. No other setting of the group is sent.
            request.MemberRoleId = kAdminRoleId;
            return request;
        },
        &GroupsAPI::UpdateGroup);
    co_await pending;
}

Async BackendGroupAPI::SetAdminRole(APIContext context, Group group, std::string roleId) const {
    auto pending = Run<Platform::Backend::UpdateGroupResponse>(
        context,
        [group, roleId] {
            Platform::Backend::UpdateGroupRequest request;
            request.Group = group.Group;
            request.AdminRoleId = roleId;
            return request;
        },
        &GroupsAPI::UpdateGroup);
    co_await pending;
    Platform::Core::Debug::Log("Admin role set " + roleId + "@" + group.Group.Id);
}

Async BackendGroupAPI::DeleteGroup(APIContext context, Group group) const {
    // The leading {} stands for the first part of the request struct, and Run fills in the
    // authentication afterwards. The values after it are positional, here and in the similar
    // requests below, so their order must follow the struct's declaration.
    auto pending = Run<EmptyResponse>(
        context, [group] { return Platform::Backend::DeleteGroupRequest{{}, group.Group}; }, &GroupsAPI::DeleteGroup);
    co_await pending;
    Platform::Core::Debug::Log("Group deleted " + group.GroupName + "(" + group.Group.Id + ")");
}

Async BackendGroupAPI::CreateRole(APIContext context, Group group, std::string roleName, std::string roleId) const {
    // The request takes the id before the name, the reverse of this method's parameters. Both are
    // strings, so a swap would still compile and create a role with the two exchanged.
    auto pending = Run<Platform::Backend::CreateGroupRoleResponse>(
        context, [group, roleName, roleId] { return Platform::Backend::CreateGroupRoleRequest{{}, group.Group, roleId, roleName}; },
        &GroupsAPI::CreateRole);
    co_await pending;
    Platform::Core::Debug::Log("Role:" + roleName + "(" + roleId + ") created");
}

Async BackendGroupAPI::AddMembers(APIContext context, Group group, std::vector<EntityKey> members,
                                  std::string roleId) const {
    // The builder copies the members and role id instead of moving them, because the log line
    // after the await still reads them.
    auto pending = Run<EmptyResponse>(
        context, [group, members, roleId] { return Platform::Backend::AddMembersRequest{{}, group.Group, members, roleId}; },
        &GroupsAPI::AddMembers);
    co_await pending;
    // Members p1 and p2 added to role "members" are logged as "Members added p1,p2@members".
    Platform::Core::Debug::Log("Members added " + JoinedIds(members) + "@" + roleId);
}

Async BackendGroupAPI::RemoveMember(APIContext context, Group group, std::vector<EntityKey> members,
                                    std::string roleId) const {
    // The role id is what limits the removal to one role. Kick sends the same kind of request with
    // that field left blank, so a real role id is expected here.
    auto pending = Run<EmptyResponse>(
        context,
        [group, members, roleId] { return Platform::Backend::RemoveMembersRequest{{}, group.Group, members, roleId}; },
        &GroupsAPI::RemoveMembers);
    co_await pending;
    Platform::Core::Debug::Log("Members removed " + JoinedIds(members) + "@" + roleId);
}

// Takes the bare key rather than a membership record, so a player outside the group can pass what
// GetGroupKeyFromName answered.
Platform::Async::Task<Platform::Backend::EntityWithLineage> BackendGroupAPI::ApplyGroup(APIContext context,
                                                                                        EntityKey group) const {
    auto pending = Run<Platform::Backend::ApplyToGroupResponse>(
        context,
        [context, group] {
            Platform::Backend::ApplyToGroupRequest request;
            request.Group = group;
            request.Entity = CreatePlayerEntityKey(context);
            return request;
        },
        &GroupsAPI::ApplyToGroup);
    auto answer = co_await pending;
    // The id logged is that of the applying entity, not of the group. It is read before the next
    // line moves the entity out.
    Platform::Core::Debug::Log("Group applied " + answer.Entity.Key.Id);
    co_return std::move(answer.Entity);
}

Platform::Async::Task<BackendGroupAPI::EntityKey> BackendGroupAPI::GetGroupKeyFromName(APIContext context,
                                                                                      std::string groupName) const {
    auto pending = Run<Platform::Backend::GetGroupResponse>(
        context,
        [groupName] {
            Platform::Backend::GetGroupRequest request;
            // Only the name is set, so the service finds the group by it; GetGroup sends the same
            // request type with a key instead.
            request.GroupName = groupName;
            return request;
        },
        &GroupsAPI::GetGroup);
    auto answer = co_await pending;
    co_return std::move(answer.Group);
}

Platform::Async::Task<Platform::Backend::GetGroupResponse> BackendGroupAPI::GetGroup(APIContext context,
                                                                                     std::string groupId) const {
    return Run<Platform::Backend::GetGroupResponse>(
        context,
        [groupId] {
            Platform::Backend::GetGroupRequest request;
            // The service expects a full entity key, so the fixed type is joined to the caller's
            // id.
            request.Group = EntityKey{groupId, kGroupType};
            return request;
        },
        &GroupsAPI::GetGroup);
}

Platform::Async::Task<std::vector<BackendGroupAPI::Application>> BackendGroupAPI::ListUpApplication(APIContext context,
                                                                                                   Group group) const {
    // Asks from the group's side, for applications made to it; ListUpOpportunities asks from the
    // player's side.
    auto pending = Run<Platform::Backend::ListGroupApplicationsResponse>(
        context, [group] { return Platform::Backend::ListGroupApplicationsRequest{{}, group.Group}; },
        &GroupsAPI::ListGroupApplications);
    auto answer = co_await pending;
    co_return std::move(answer.Applications);
}

Async BackendGroupAPI::AcceptGroupApplication(APIContext context, Application application) const {
    auto pending = Run<EmptyResponse>(
        context,
        [application] {
            // The application record names both applicant and group, so no separate group is
            // needed. The entity goes before the group here; both are entity keys, so a swap would
            // still compile.
            return Platform::Backend::AcceptGroupApplicationRequest{{}, application.Entity.Key, application.Group};
        },
        &GroupsAPI::AcceptGroupApplication);
    co_await pending;
}

Async BackendGroupAPI::DeclineGroupApplication(APIContext context, Application application) const {
    // Declining is sent as the removal of the application, with the same entity and group that
    // accepting would use.
    auto pending = Run<EmptyResponse>(
        context,
        [application] {
            return Platform::Backend::RemoveGroupApplicationRequest{{}, application.Entity.Key, application.Group};
        },
        &GroupsAPI::RemoveGroupApplication);
    co_await pending;
}

Platform::Async::Task<std::pair<std::vector<BackendGroupAPI::Application>, std::vector<BackendGroupAPI::Invitation>>>
BackendGroupAPI::ListUpOpportunities(APIContext context) const {
    // One request brings both lists, so the applications and invitations come from the same
    // answer.
    auto pending = Run<Platform::Backend::ListMembershipOpportunitiesResponse>(
        context,
        [context] {
            Platform::Backend::ListMembershipOpportunitiesRequest request;
            request.Entity = CreatePlayerEntityKey(context);
            return request;
        },
        &GroupsAPI::ListMembershipOpportunities);
    auto answer = co_await pending;
    co_return std::pair{std::move(answer.Applications), std::move(answer.Invitations)};
}

Platform::Async::Task<std::vector<BackendGroupAPI::Invitation>> BackendGroupAPI::ListUpInvitation(APIContext context,
                                                                                                 Group group) const {
    // Lists the invitations sent out for this group, whoever they are addressed to.
    auto pending = Run<Platform::Backend::ListGroupInvitationsResponse>(
        context, [group] { return Platform::Backend::ListGroupInvitationsRequest{{}, group.Group}; },
        &GroupsAPI::ListGroupInvitations);
    auto answer = co_await pending;
    co_return std::move(answer.Invitations);
}

Async BackendGroupAPI::Invite(APIContext context, Group group, std::string playerId) const {
    // The groups service addresses players by entity, so the player id must first be resolved
    // through the account. The context is copied here, not moved, because the second request needs
    // it again.
    auto reading = BackendAPI::GetPlayerAccountInfo(context, playerId);
    auto account = co_await reading;
    // Both nested parts are tested before they are dereferenced below. Throwing here means that no
    // invitation is sent for an account without a title player entity.
    if (!account.TitleInfo || !account.TitleInfo->TitlePlayerAccount) {
        throw std::runtime_error("the account of " + playerId + " names no title player account");
    }
    // Selects the overload that returns the account's key unchanged, not the one that reads the
    // session: the invitee is the other player, not the caller.
    auto invitee = CreatePlayerEntityKey(*account.TitleInfo->TitlePlayerAccount);
    auto pending = Run<Platform::Backend::InviteToGroupResponse>(
        context,
        [group, invitee] {
            Platform::Backend::InviteToGroupRequest request;
            request.Group = group.Group;
            request.Entity = invitee;
            return request;
        },
        &GroupsAPI::InviteToGroup);
    auto answer = co_await pending;
    // Logs the entity id from the service's answer, not the player id passed in.
    Platform::Core::Debug::Log("Invited " + answer.InvitedEntity.Key.Id);
}

Async BackendGroupAPI::RemoveInvitation(APIContext context, Invitation invitation) const {
    auto pending = Run<EmptyResponse>(
        context,
        [invitation] {
            // Invited entity first, then group, both taken from the invitation record, so the
            // record must be one the service returned.
            return Platform::Backend::RemoveGroupInvitationRequest{{}, invitation.InvitedEntity.Key, invitation.Group};
        },
        &GroupsAPI::RemoveGroupInvitation);
    co_await pending;
    Platform::Core::Debug::Log("Invitation Removed");
}

Async BackendGroupAPI::AcceptInvitation(APIContext context, Invitation invitation) const {
    auto pending = Run<EmptyResponse>(
        context,
        [invitation] {
            // The entity that joins is the invited one named in the record; it is not looked up
            // from the session as ApplyGroup does.
            return Platform::Backend::AcceptGroupInvitationRequest{{}, invitation.InvitedEntity.Key, invitation.Group};
        },
        &GroupsAPI::AcceptGroupInvitation);
    co_await pending;
    Platform::Core::Debug::Log("Invitation Accepted");
}

Platform::Async::Task<std::vector<Platform::Backend::EntityMemberRole>> BackendGroupAPI::ListUpMembers(
    APIContext context, Group group) const {
    auto pending = Run<Platform::Backend::ListGroupMembersResponse>(
        context, [group] { return Platform::Backend::ListGroupMembersRequest{{}, group.Group}; },
        &GroupsAPI::ListGroupMembers);
    auto answer = co_await pending;
    co_return std::move(answer.Members);
}

Async BackendGroupAPI::Kick(APIContext context, Group group, EntityKey member) const {
    // {member} makes a list of one, and the final {} leaves the role unset, which turns the
    // removal from one role into removal from the group.
    auto pending = Run<EmptyResponse>(
        context, [group, member] { return Platform::Backend::RemoveMembersRequest{{}, group.Group, {member}, {}}; },
        &GroupsAPI::RemoveMembers);
    co_await pending;
}

Async BackendGroupAPI::SetAdmin(APIContext context, Group group, EntityKey member) const {
    auto pending = Run<EmptyResponse>(
        context,
        [group, member] {
            // The role to leave comes before the role to enter, so the member is expected to hold
            // "members" now. Swapping the two constants would compile and turn the promotion into
            // a demotion.
            return Platform::Backend::ChangeMemberRoleRequest{{}, group.Group, {member}, kMemberRoleId, kAdminRoleId};
        },
        &GroupsAPI::ChangeMemberRole);
    co_await pending;
}

Async BackendGroupAPI::NotifyBattleTeamInvitation(APIContext context, Group group,
                                                  std::vector<std::string> playerIds) const {
    // Only the group's id goes to the cloud function, not the whole membership record.
    return NotifyBattleTeam(std::move(context), "BattleTeamInvitation", std::move(playerIds), group.Group.Id);
}

Async BackendGroupAPI::NotifyBattleTeamAcceptInvitation(APIContext context, EntityKey group,
                                                        std::string playerId) const {
    // The function takes a list of players, so the single id is wrapped in a list of one. A bare
    // group key is enough here, which is what an accepted invitation carries.
    return NotifyBattleTeam(std::move(context), "BattleTeamAcceptInvitation", {std::move(playerId)}, group.Id);
}

}  // namespace Orvik::RemoteAPI
