#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/AuthenticationContext.h"

namespace Platform::Backend {

// Records of the groups service. Groups are entities of type "group"; players take part as their
// title player accounts. Requests that name the caller's own entity may leave it out.

// An entity and the entities it descends from: "master_player_account" leads to the player id.
struct EntityWithLineage {
    EntityKey Key;
    std::map<std::string, EntityKey> Lineage;
};

struct GroupRole {
    std::string RoleId;
    std::string RoleName;
};

struct GroupWithRoles {
    EntityKey Group;
    std::string GroupName;
    std::int32_t ProfileVersion = 0;
    std::vector<GroupRole> Roles;
};

// A group as it stands: its roles by id, and the two roles the service gives (admins, joiners).
struct GetGroupResponse {
    std::string AdminRoleId;
    std::optional<DateTime> Created;
    EntityKey Group;
    std::string GroupName;
    std::string MemberRoleId;
    std::int32_t ProfileVersion = 0;
    std::map<std::string, std::string> Roles;  // role id to role name
};
using CreateGroupResponse = GetGroupResponse;

struct GroupApplication {
    EntityWithLineage Entity;
    std::optional<DateTime> Expires;
    EntityKey Group;
};

struct GroupInvitation {
    std::optional<DateTime> Expires;
    EntityKey Group;
    EntityWithLineage InvitedByEntity;
    EntityWithLineage InvitedEntity;
    std::string RoleId;
};
using InviteToGroupResponse = GroupInvitation;

struct EntityMemberRole {
    std::vector<EntityWithLineage> Members;
    std::string RoleId;
    std::string RoleName;
};

struct ListMembershipRequest : AuthenticatedRequest {
    std::optional<EntityKey> Entity;
};
struct ListMembershipResponse {
    std::vector<GroupWithRoles> Groups;
};

struct CreateGroupRequest : AuthenticatedRequest {
    std::optional<EntityKey> Entity;  // the creator, who becomes an administrator
    std::string GroupName;
};

// Only the members that are set are sent and changed.
struct UpdateGroupRequest : AuthenticatedRequest {
    EntityKey Group;
    std::optional<std::string> AdminRoleId;
    std::optional<std::int32_t> ExpectedProfileVersion;
    std::optional<std::string> GroupName;
    std::optional<std::string> MemberRoleId;
};
struct UpdateGroupResponse {
    std::string OperationReason;
    std::int32_t ProfileVersion = 0;
    std::string SetResult;
};

struct DeleteGroupRequest : AuthenticatedRequest {
    EntityKey Group;
};

struct CreateGroupRoleRequest : AuthenticatedRequest {
    EntityKey Group;
    std::string RoleId;
    std::string RoleName;
};
struct CreateGroupRoleResponse {
    std::int32_t ProfileVersion = 0;
    std::string RoleId;
    std::string RoleName;
};

// Members of the group into a role (empty: the member role).
struct AddMembersRequest : AuthenticatedRequest {
    EntityKey Group;
    std::vector<EntityKey> Members;
    std::string RoleId;
};

// With a role id the members leave that role only; without, the group.
struct RemoveMembersRequest : AuthenticatedRequest {
    EntityKey Group;
    std::vector<EntityKey> Members;
    std::string RoleId;
};

struct ChangeMemberRoleRequest : AuthenticatedRequest {
    EntityKey Group;
    std::vector<EntityKey> Members;
    std::string OriginRoleId;
    std::string DestinationRoleId;
};

struct ApplyToGroupRequest : AuthenticatedRequest {
    EntityKey Group;
    std::optional<EntityKey> Entity;
    std::optional<bool> AutoAcceptOutstandingInvite;
};
struct ApplyToGroupResponse {
    EntityWithLineage Entity;
    std::optional<DateTime> Expires;
    EntityKey Group;
};

// By key or by name.
struct GetGroupRequest : AuthenticatedRequest {
    std::optional<EntityKey> Group;
    std::string GroupName;
};

struct ListGroupApplicationsRequest : AuthenticatedRequest {
    EntityKey Group;
};
struct ListGroupApplicationsResponse {
    std::vector<GroupApplication> Applications;
};

struct AcceptGroupApplicationRequest : AuthenticatedRequest {
    EntityKey Entity;
    EntityKey Group;
};

struct RemoveGroupApplicationRequest : AuthenticatedRequest {
    EntityKey Entity;
    EntityKey Group;
};

struct ListMembershipOpportunitiesRequest : AuthenticatedRequest {
    std::optional<EntityKey> Entity;
};
struct ListMembershipOpportunitiesResponse {
    std::vector<GroupApplication> Applications;
    std::vector<GroupInvitation> Invitations;
};

struct ListGroupInvitationsRequest : AuthenticatedRequest {
    EntityKey Group;
};
struct ListGroupInvitationsResponse {
    std::vector<GroupInvitation> Invitations;
};

struct InviteToGroupRequest : AuthenticatedRequest {
    EntityKey Group;
    EntityKey Entity;
    std::string RoleId;  // empty: the member role
    std::optional<bool> AutoAcceptOutstandingApplication;
};

struct RemoveGroupInvitationRequest : AuthenticatedRequest {
    EntityKey Entity;
    EntityKey Group;
};

struct AcceptGroupInvitationRequest : AuthenticatedRequest {
    std::optional<EntityKey> Entity;
    EntityKey Group;
};

struct ListGroupMembersRequest : AuthenticatedRequest {
    EntityKey Group;
};
struct ListGroupMembersResponse {
    std::vector<EntityMemberRole> Members;  // one entry per role
};

}  // namespace Platform::Backend
