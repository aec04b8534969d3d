#pragma once
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "src/matchmaking/BackendGroup.h"

namespace Orvik {

// A backend group used as a battle team. Its leader holds "leader", which is also the group's
// admin role once the creator holds it: only the leader changes the team (invites, kicks, hands
// the lead on). Joiners keep the plain member role. A team briefly has two leaders during a
// transfer, and none after its leader left; a member may then take the lead for itself.
class BattleTeam : public BackendGroup {
public:
    static constexpr const char* AdminRoleId = "admins";
    static constexpr const char* LeaderRoleId = "leader";

    using BackendGroup::BackendGroup;

    bool HasLeader() const;
    // The first member holding "leader".
    std::optional<Entity> Leader() const;
    // Throws InvalidOperationException when no loaded member has that player id.
    Entity FindEntityByBackendId(const std::string& backendId) const;

    // Creates the role "leader".
    Platform::Async::Task<> Initialize();
    // Makes "leader" the admin role; the creator must hold it first.
    Platform::Async::Task<> HandAdministrationToLeader();
    // Adds that member to "leader"; Members is not read again. A player taking the lead of a
    // leaderless team for itself may find another was first: the refusal is logged, not shown, and
    // the members are read again.
    Platform::Async::Task<> SetLeader(EntityKey player);
    Platform::Async::Task<> ResetLeader(EntityKey player);
    // The invitation, then a notice to the invitee through "NotifyBattleTeamOperation".
    Platform::Async::Task<> Invite(std::string playerId, int maxMemberCount) override;
    // By the leader only: kicks the first non-leaders beyond maxMemberCount, then re-reads Members.
    Platform::Async::Task<> KickOverflownMembers(int maxMemberCount);
};

}  // namespace Orvik
