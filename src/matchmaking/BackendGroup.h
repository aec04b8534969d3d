#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/GroupModels.h"
#include "src/matchmaking/BattleTeamRole.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/BackendGroupAPI.h"

namespace Orvik {

// One group of the backend's groups service as the logged-in player sees it: the record it was
// listed with, and its members, applications and invitations as last fetched. Writes do not edit
// the lists; the operations that say so read the changed list again.
// Made by shared pointer, a running operation keeps its group alive.
class BackendGroup : public std::enable_shared_from_this<BackendGroup> {
public:
    using EntityKey = Platform::Backend::EntityKey;
    using Entity = Platform::Backend::EntityWithLineage;
    using Group = Platform::Backend::GroupWithRoles;
    using Application = Platform::Backend::GroupApplication;
    using Invitation = Platform::Backend::GroupInvitation;
    using Session = std::shared_ptr<const Authentication::BackendSession>;

    // One member and every role id it holds, in the order the listing named them.
    struct Member {
        Platform::Backend::EntityWithLineage Entity;  // empty key: no such member
        std::vector<std::string> RoleIds;
    };

    BackendGroup(RemoteAPI::APIContext context, Session session, Group group);
    virtual ~BackendGroup() = default;

    const RemoteAPI::APIContext& APIContext() const { return apiContext_; }
    // Same session, no error dialog: for listings expected to be refused.
    const RemoteAPI::APIContext& APIContextWithoutDefaultErrorHandling() const { return apiContextQuiet_; }
    const Session& MySession() const { return mySession_; }
    void SetMySession(Session session) { mySession_ = std::move(session); }

    // As the groups service listed it; never refreshed here.
    const Group& GroupWithRoles() const { return group_; }
    const EntityKey& GroupKey() const { return group_.Group; }
    const std::vector<Member>& Members() const { return members_; }
    const std::vector<Application>& Applications() const { return applications_; }
    const std::vector<Invitation>& Invitations() const { return invitations_; }

    // The player's own entry; an empty one (no entity, no roles) when it is not among the members.
    Member Me() const;
    BattleTeamRole MyRole() const;
    // Same id and type as the group's key.
    bool Equals(const EntityKey& key) const;

    // Empties Members, then lists them without default error handling: a refusal (the player
    // left or was removed) reaches only the caller and leaves Members empty.
    virtual Platform::Async::Task<> FetchMembers();
    Platform::Async::Task<> FetchApplications();
    Platform::Async::Task<> FetchInvitations();

    // The id serves as the role's name too.
    Platform::Async::Task<> CreateRole(std::string roleId);
    // The role whose holders administer the group from now on.
    Platform::Async::Task<> SetAdminRole(std::string roleId);
    Platform::Async::Task<> AddMembers(std::vector<EntityKey> members, std::string roleId);
    // Out of that role only.
    Platform::Async::Task<> RemoveMembers(std::vector<EntityKey> members, std::string roleId);

    virtual Platform::Async::Task<> AcceptApplication(Application application);
    virtual Platform::Async::Task<> DeclineApplication(Application application);
    // Fails with "Full of members" (InvalidOperationException), sending nothing, once Members
    // holds maxMemberCount entries; pending invitations do not count.
    virtual Platform::Async::Task<> Invite(std::string playerId, int maxMemberCount);
    Platform::Async::Task<> RemoveInvitation(Invitation invitation);
    Platform::Async::Task<> RemoveAllInvitations();
    // Out of the group altogether. Members is not read again.
    virtual Platform::Async::Task<> Kick(EntityKey member, bool errorHandlingEnabled);

protected:
    RemoteAPI::BackendGroupAPI api_;

private:
    RemoteAPI::APIContext apiContext_;
    RemoteAPI::APIContext apiContextQuiet_;
    Session mySession_;
    Group group_;
    std::vector<Member> members_;
    std::vector<Application> applications_;
    std::vector<Invitation> invitations_;
};

}  // namespace Orvik
