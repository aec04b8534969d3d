/*
 * Declares the group calls as static methods that each take a request record by value and return a
 * task for a typed result. The caller may therefore change or drop its own record once the call is
 * made.
 */
#pragma once
#include "platform/async/Task.h"
#include "platform/backend/BackendResult.h"
#include "platform/backend/GroupModels.h"

namespace Platform::Backend {

// The groups service. Every call runs with the entity token of its request's authentication context
// (a request without one is refused by the service) and answers on the main thread at a later frame,
// like BackendClientAPI.
class GroupsAPI {
public:
    // A refused request arrives as a result with Error set and a default-made Result, so check
    // Succeeded() before reading the payload.
    template <class T>
    using Call = Platform::Async::Task<BackendResult<T>>;

    static Call<ListMembershipResponse> ListMembership(ListMembershipRequest request);
    // Answers with the same record as GetGroup, so the new group's role ids and profile version
    // need no second request.
    static Call<CreateGroupResponse> CreateGroup(CreateGroupRequest request);
    static Call<UpdateGroupResponse> UpdateGroup(UpdateGroupRequest request);
    static Call<EmptyResponse> DeleteGroup(DeleteGroupRequest request);
    static Call<GetGroupResponse> GetGroup(GetGroupRequest request);
    static Call<CreateGroupRoleResponse> CreateRole(CreateGroupRoleRequest request);

    static Call<EmptyResponse> AddMembers(AddMembersRequest request);
    // Check RoleId before calling: left empty, it takes the members out of the group altogether.
    static Call<EmptyResponse> RemoveMembers(RemoveMembersRequest request);
    static Call<EmptyResponse> ChangeMemberRole(ChangeMemberRoleRequest request);
    static Call<ListGroupMembersResponse> ListGroupMembers(ListGroupMembersRequest request);

    static Call<ApplyToGroupResponse> ApplyToGroup(ApplyToGroupRequest request);
    static Call<ListGroupApplicationsResponse> ListGroupApplications(ListGroupApplicationsRequest request);
    // The entity is the applicant and has to be filled in; it is not optional as in ApplyToGroup.
    static Call<EmptyResponse> AcceptGroupApplication(AcceptGroupApplicationRequest request);
    static Call<EmptyResponse> RemoveGroupApplication(RemoveGroupApplicationRequest request);

    static Call<InviteToGroupResponse> InviteToGroup(InviteToGroupRequest request);
    static Call<ListGroupInvitationsResponse> ListGroupInvitations(ListGroupInvitationsRequest request);
    static Call<EmptyResponse> AcceptGroupInvitation(AcceptGroupInvitationRequest request);
    static Call<EmptyResponse> RemoveGroupInvitation(RemoveGroupInvitationRequest request);

    static Call<ListMembershipOpportunitiesResponse> ListMembershipOpportunities(ListMembershipOpportunitiesRequest request);
};

}  // namespace Platform::Backend
