#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/GroupModels.h"
#include "src/matchmaking/BattleTeam.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/BackendGroupAPI.h"

namespace Orvik {

// The logged-in player's side of teams: the team groups it belongs to, the invitations and
// applications it has pending, and its own group operations. Every call runs with one context
// whose error handling is on, except where a refusal is expected (see each operation).
// Made by shared pointer, a running operation keeps it alive past its owner.
class BattleTeamPlayer : public std::enable_shared_from_this<BattleTeamPlayer> {
public:
    using EntityKey = Platform::Backend::EntityKey;
    using Application = Platform::Backend::GroupApplication;
    using Invitation = Platform::Backend::GroupInvitation;
    using Session = std::shared_ptr<const Authentication::BackendSession>;

    explicit BattleTeamPlayer(Session session);

    const Session& BackendSession() const { return session_; }
    const EntityKey& PlayerEntityKey() const { return playerEntityKey_; }
    const RemoteAPI::APIContext& APIContext() const { return apiContext_; }
    // As of the last FetchTeams; a team taken from here is stale after the next one.
    const std::vector<std::shared_ptr<BattleTeam>>& Teams() const { return teams_; }
    const std::vector<Application>& Applications() const { return applications_; }
    const std::vector<Invitation>& Invitations() const { return invitations_; }

    // A new group "TEAM_<guid>" led by the player; Teams is read again. A backend failure after the
    // group exists deletes it and fails with the first failure.
    Platform::Async::Task<std::shared_ptr<BattleTeam>> CreateTeam();
    Platform::Async::Task<> DeleteTeam(std::shared_ptr<BattleTeam> team);
    // Groups whose member listing is refused (the player was removed) are left out.
    Platform::Async::Task<> FetchTeams();
    Platform::Async::Task<> FetchOpportunities();
    Platform::Async::Task<> Apply(std::string groupId);
    // Fails with "Full of members" once pending invitations and members reach the maximum.
    Platform::Async::Task<> Invite(std::shared_ptr<BattleTeam> team, std::string playerId, int maxMemberCount);
    // A refused acceptance re-reads the invitations and completes.
    Platform::Async::Task<> AcceptInvitation(Invitation invitation);
    Platform::Async::Task<> RemoveInvitation(Invitation invitation);
    Platform::Async::Task<> RemoveAllInvitations();
    // Takes the player out of every team in Teams (the members must be loaded); nobody else.
    Platform::Async::Task<> Leave();

    // "TEAM_" and a new lower-case GUID: 41 characters.
    static std::string NewTeamName();

private:
    RemoteAPI::BackendGroupAPI api_;
    Session session_;
    EntityKey playerEntityKey_;
    RemoteAPI::APIContext apiContext_;
    std::vector<std::shared_ptr<BattleTeam>> teams_;
    std::vector<Application> applications_;
    std::vector<Invitation> invitations_;
};

}  // namespace Orvik
