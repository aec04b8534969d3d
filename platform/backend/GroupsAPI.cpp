/*
 * Turns each group request into one JSON call to the service and the answer into a typed result. A
 * GroupsAPI method builds the body, Run takes the authentication context out of the request, and
 * Send awaits the call made with the entity token and decodes what comes back. Optional members
 * that are unset stay out of the body, so the service can tell them from values that were sent.
 */
#include <nlohmann/json.hpp>

#include "platform/backend/GroupsAPI.h"

#include "platform/backend/BackendCall.h"
#include "platform/backend/BackendJson.h"

namespace Platform::Backend {
namespace {

using nlohmann::json;

// The parameters are values because a coroutine keeps its own copies: the call is still pending
// after Run and the public method have returned, and references to their locals would dangle.
template <class T>
Platform::Async::Task<BackendResult<T>> Send(std::string operation, AuthenticationContext context, json body) {
    // The lambda returns a copy of the body, so it can be called more than once. The operation is
    // not moved away, as DecodeAnswer needs it after the wait.
    auto pending = BackendCall::Send(operation, [body = std::move(body)] { return body; }, CallAuth::EntityToken,
                                     std::move(context));
    auto raw = co_await pending;
    co_return DecodeAnswer<T>(operation, std::move(raw));
}

// Not a coroutine itself: it reads the request reference before returning, while the caller's
// record is still alive. A request without a context goes on with an empty one instead of failing
// here.
template <class T>
Platform::Async::Task<BackendResult<T>> Run(const char* operation, const AuthenticatedRequest& request, json body) {
    return Send<T>(operation, request.AuthenticationContext.value_or(AuthenticationContext{}), std::move(body));
}

void SetEntity(json& body, const char* name, const std::optional<EntityKey>& key) {
    if (key) body[name] = EntityKeyJson(*key);
}

// Empty text counts as unset and is left out; members that must be sent even when empty are
// assigned directly instead.
void SetText(json& body, const char* name, const std::string& value) {
    if (!value.empty()) body[name] = value;
}

json Keys(const std::vector<EntityKey>& keys) {
    // Made an array up front, so an empty list of keys gives [] where a default json would give
    // null.
    json list = json::array();
    for (const auto& key : keys) list.push_back(EntityKeyJson(key));
    return list;
}

json GroupBody(const EntityKey& group) { return {{"Group", EntityKeyJson(group)}}; }

// Both keys have one type, so swapped arguments would compile: the group goes first here, though
// some request records declare Entity first.
json GroupAndEntity(const EntityKey& group, const EntityKey& entity) {
    return {{"Group", EntityKeyJson(group)}, {"Entity", EntityKeyJson(entity)}};
}

json MembersBody(const EntityKey& group, const std::vector<EntityKey>& members, const std::string& roleId) {
    json body = {{"Group", EntityKeyJson(group)}, {"Members", Keys(members)}};
    SetText(body, "RoleId", roleId);
    return body;
}

}  // namespace

GroupsAPI::Call<ListMembershipResponse> GroupsAPI::ListMembership(ListMembershipRequest request) {
    // An object from the start, so a request without an entity sends {} and not null.
    json body = json::object();
    SetEntity(body, "Entity", request.Entity);
    return Run<ListMembershipResponse>("ListMembership", request, std::move(body));
}

GroupsAPI::Call<CreateGroupResponse> GroupsAPI::CreateGroup(CreateGroupRequest request) {
    json body = {{"GroupName", request.GroupName}};
    SetEntity(body, "Entity", request.Entity);
    return Run<CreateGroupResponse>("CreateGroup", request, std::move(body));
}

GroupsAPI::Call<UpdateGroupResponse> GroupsAPI::UpdateGroup(UpdateGroupRequest request) {
    json body = GroupBody(request.Group);
    // These test the optional and not the text, unlike SetText: a GroupName set to "" is sent as
    // "", and an ExpectedProfileVersion of 0 is sent as 0.
    if (request.AdminRoleId) body["AdminRoleId"] = *request.AdminRoleId;
    if (request.ExpectedProfileVersion) body["ExpectedProfileVersion"] = *request.ExpectedProfileVersion;
    if (request.GroupName) body["GroupName"] = *request.GroupName;
    if (request.MemberRoleId) body["MemberRoleId"] = *request.MemberRoleId;
    return Run<UpdateGroupResponse>("UpdateGroup", request, std::move(body));
}

GroupsAPI::Call<EmptyResponse> GroupsAPI::DeleteGroup(DeleteGroupRequest request) {
    return Run<EmptyResponse>("DeleteGroup", request, GroupBody(request.Group));
}

GroupsAPI::Call<GetGroupResponse> GroupsAPI::GetGroup(GetGroupRequest request) {
    json body = json::object();
    SetEntity(body, "Group", request.Group);
    // Key and name both go out when both are set; nothing here picks one.
    SetText(body, "GroupName", request.GroupName);
    return Run<GetGroupResponse>("GetGroup", request, std::move(body));
}

GroupsAPI::Call<CreateGroupRoleResponse> GroupsAPI::CreateRole(CreateGroupRoleRequest request) {
    json body = GroupBody(request.Group);
    body["RoleId"] = request.RoleId;
    body["RoleName"] = request.RoleName;
    return Run<CreateGroupRoleResponse>("CreateRole", request, std::move(body));
}

GroupsAPI::Call<EmptyResponse> GroupsAPI::AddMembers(AddMembersRequest request) {
    return Run<EmptyResponse>("AddMembers", request, MembersBody(request.Group, request.Members, request.RoleId));
}

// An empty RoleId stays out of the body, and the request then means leaving the whole group and
// not just one role.
GroupsAPI::Call<EmptyResponse> GroupsAPI::RemoveMembers(RemoveMembersRequest request) {
    return Run<EmptyResponse>("RemoveMembers", request, MembersBody(request.Group, request.Members, request.RoleId));
}

GroupsAPI::Call<EmptyResponse> GroupsAPI::ChangeMemberRole(ChangeMemberRoleRequest request) {
    // The empty role id keeps "RoleId" out of the body; the origin and destination roles are sent
    // instead, even when empty.
    json body = MembersBody(request.Group, request.Members, {});
    body["OriginRoleId"] = request.OriginRoleId;
    body["DestinationRoleId"] = request.DestinationRoleId;
    return Run<EmptyResponse>("ChangeMemberRole", request, std::move(body));
}

GroupsAPI::Call<ListGroupMembersResponse> GroupsAPI::ListGroupMembers(ListGroupMembersRequest request) {
    return Run<ListGroupMembersResponse>("ListGroupMembers", request, GroupBody(request.Group));
}

GroupsAPI::Call<ApplyToGroupResponse> GroupsAPI::ApplyToGroup(ApplyToGroupRequest request) {
    json body = GroupBody(request.Group);
    SetEntity(body, "Entity", request.Entity);
    // Tests presence and not the value, so an explicit false is sent as false.
    if (request.AutoAcceptOutstandingInvite) body["AutoAcceptOutstandingInvite"] = *request.AutoAcceptOutstandingInvite;
    return Run<ApplyToGroupResponse>("ApplyToGroup", request, std::move(body));
}

GroupsAPI::Call<ListGroupApplicationsResponse> GroupsAPI::ListGroupApplications(ListGroupApplicationsRequest request) {
    return Run<ListGroupApplicationsResponse>("ListGroupApplications", request, GroupBody(request.Group));
}

GroupsAPI::Call<EmptyResponse> GroupsAPI::AcceptGroupApplication(AcceptGroupApplicationRequest request) {
    return Run<EmptyResponse>("AcceptGroupApplication", request, GroupAndEntity(request.Group, request.Entity));
}

GroupsAPI::Call<EmptyResponse> GroupsAPI::RemoveGroupApplication(RemoveGroupApplicationRequest request) {
    return Run<EmptyResponse>("RemoveGroupApplication", request, GroupAndEntity(request.Group, request.Entity));
}

GroupsAPI::Call<InviteToGroupResponse> GroupsAPI::InviteToGroup(InviteToGroupRequest request) {
    json body = GroupAndEntity(request.Group, request.Entity);
    SetText(body, "RoleId", request.RoleId);
    if (request.AutoAcceptOutstandingApplication) {
        body["AutoAcceptOutstandingApplication"] = *request.AutoAcceptOutstandingApplication;
    }
    return Run<InviteToGroupResponse>("InviteToGroup", request, std::move(body));
}

GroupsAPI::Call<ListGroupInvitationsResponse> GroupsAPI::ListGroupInvitations(ListGroupInvitationsRequest request) {
    return Run<ListGroupInvitationsResponse>("ListGroupInvitations", request, GroupBody(request.Group));
}

GroupsAPI::Call<EmptyResponse> GroupsAPI::AcceptGroupInvitation(AcceptGroupInvitationRequest request) {
    json body = GroupBody(request.Group);
    // Optional here, while RemoveGroupInvitation sends its entity every time.
    SetEntity(body, "Entity", request.Entity);
    return Run<EmptyResponse>("AcceptGroupInvitation", request, std::move(body));
}

GroupsAPI::Call<EmptyResponse> GroupsAPI::RemoveGroupInvitation(RemoveGroupInvitationRequest request) {
    return Run<EmptyResponse>("RemoveGroupInvitation", request, GroupAndEntity(request.Group, request.Entity));
}

GroupsAPI::Call<ListMembershipOpportunitiesResponse> GroupsAPI::ListMembershipOpportunities(
    ListMembershipOpportunitiesRequest request) {
    json body = json::object();
    SetEntity(body, "Entity", request.Entity);
    return Run<ListMembershipOpportunitiesResponse>("ListMembershipOpportunities", request, std::move(body));
}

}  // namespace Platform::Backend
