#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/GroupModels.h"
#include "src/remoteapi/APIContext.h"

namespace Orvik::RemoteAPI {

// Battle teams as groups of the backend's groups service: one request per operation (two for
// Invite), run through the call core with the caller's context. Successful writes log a line at
// information level. Stateless: any number of instances behave alike.
class BackendGroupAPI {
public:
    using EntityKey = Platform::Backend::EntityKey;
    using Group = Platform::Backend::GroupWithRoles;
    using Application = Platform::Backend::GroupApplication;
    using Invitation = Platform::Backend::GroupInvitation;

    Platform::Async::Task<std::vector<Group>> ListUpGroup(APIContext context) const;
    // The new group's key only; list the memberships again for its record.
    Platform::Async::Task<EntityKey> CreateGroup(APIContext context, std::string groupName) const;
    // Players who join later become administrators.
    Platform::Async::Task<> SetAdminPolicy(APIContext context, Group group) const;
    // The role whose holders administer the group from now on; nothing else is sent.
    Platform::Async::Task<> SetAdminRole(APIContext context, Group group, std::string roleId) const;
    Platform::Async::Task<> DeleteGroup(APIContext context, Group group) const;
    Platform::Async::Task<> CreateRole(APIContext context, Group group, std::string roleName, std::string roleId) const;
    Platform::Async::Task<> AddMembers(APIContext context, Group group, std::vector<EntityKey> members,
                                       std::string roleId) const;
    // Out of that role; they stay in the group.
    Platform::Async::Task<> RemoveMember(APIContext context, Group group, std::vector<EntityKey> members,
                                         std::string roleId) const;
    Platform::Async::Task<Platform::Backend::EntityWithLineage> ApplyGroup(APIContext context, EntityKey group) const;
    Platform::Async::Task<EntityKey> GetGroupKeyFromName(APIContext context, std::string groupName) const;
    Platform::Async::Task<Platform::Backend::GetGroupResponse> GetGroup(APIContext context, std::string groupId) const;
    Platform::Async::Task<std::vector<Application>> ListUpApplication(APIContext context, Group group) const;
    Platform::Async::Task<> AcceptGroupApplication(APIContext context, Application application) const;
    Platform::Async::Task<> DeclineGroupApplication(APIContext context, Application application) const;
    // The player's own applications, then the invitations addressed to it.
    Platform::Async::Task<std::pair<std::vector<Application>, std::vector<Invitation>>> ListUpOpportunities(
        APIContext context) const;
    Platform::Async::Task<std::vector<Invitation>> ListUpInvitation(APIContext context, Group group) const;
    // Reads the player's account for its entity, then invites that entity.
    Platform::Async::Task<> Invite(APIContext context, Group group, std::string playerId) const;
    Platform::Async::Task<> RemoveInvitation(APIContext context, Invitation invitation) const;
    Platform::Async::Task<> AcceptInvitation(APIContext context, Invitation invitation) const;
    // One entry per role.
    Platform::Async::Task<std::vector<Platform::Backend::EntityMemberRole>> ListUpMembers(APIContext context,
                                                                                         Group group) const;
    // Out of the group altogether.
    Platform::Async::Task<> Kick(APIContext context, Group group, EntityKey member) const;
    Platform::Async::Task<> SetAdmin(APIContext context, Group group, EntityKey member) const;

    // "NotifyBattleTeamOperation"; its result is not looked at.
    Platform::Async::Task<> NotifyBattleTeamInvitation(APIContext context, Group group,
                                                       std::vector<std::string> playerIds) const;
    Platform::Async::Task<> NotifyBattleTeamAcceptInvitation(APIContext context, EntityKey group,
                                                             std::string playerId) const;

private:
    // The player's own entity, as the context's session names it now.
    static EntityKey CreatePlayerEntityKey(const APIContext& context);
    static EntityKey CreatePlayerEntityKey(const EntityKey& accountEntity) { return accountEntity; }
};

}  // namespace Orvik::RemoteAPI
