/*
 * Adds the notion of a leader to a backend group by treating one role id as the mark of
 * leadership. The queries work on the member list loaded last and make no service calls, so their
 * answers are as fresh as the last fetch. The coroutines hold a shared pointer to the team while
 * they run, so that it outlives their awaits.
 */
#include "src/matchmaking/BattleTeam.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "src/data/Exceptions.h"
#include "src/remoteapi/APIExceptions.h"

namespace Orvik {
namespace {

using Platform::Async::Task;

bool HoldsLeader(const BackendGroup::Member& member) {
    return std::find(member.RoleIds.begin(), member.RoleIds.end(), BattleTeam::LeaderRoleId) != member.RoleIds.end();
}

// Gives an empty string when the lineage has no such entry.
std::string BackendIdOf(const Platform::Backend::EntityWithLineage& entity) {
    auto it = entity.Lineage.find("master_player_account");
    return it == entity.Lineage.end() ? std::string() : it->second.Id;
}

}  // namespace

bool BattleTeam::HasLeader() const { return std::any_of(Members().begin(), Members().end(), HoldsLeader); }

std::optional<BackendGroup::Entity> BattleTeam::Leader() const {
    auto it = std::find_if(Members().begin(), Members().end(), HoldsLeader);
    if (it == Members().end()) return std::nullopt;
    return it->Entity;
}

BackendGroup::Entity BattleTeam::FindEntityByBackendId(const std::string& backendId) const {
    for (const auto& member : Members()) {
        if (BackendIdOf(member.Entity) == backendId) return member.Entity;
    }
    throw InvalidOperationException("No member with the player id " + backendId);
}

Task<> BattleTeam::Initialize() {
    auto self = weak_from_this().lock();
    co_await CreateRole(LeaderRoleId);
}

Task<> BattleTeam::HandAdministrationToLeader() {
    auto self = weak_from_this().lock();
    co_await SetAdminRole(LeaderRoleId);
}

Task<> BattleTeam::SetLeader(EntityKey player) {
    // Held for the length of the coroutine, so the team survives even if its last outside owner
    // lets go during an await.
    auto self = weak_from_this().lock();
    // Taking the lead of a loaded, leaderless team for oneself races the other members: the
    // service lets the first one in and refuses the rest, which is expected and not worth a dialog.
    bool selfPromotion = MySession() && player.Id == MySession()->Entity().Id && !Members().empty() && !HasLeader();
    // The ordinary path also serves a team whose members are not loaded yet, as for a newly built
    // one: an empty list does not prove that the lead is free.
    if (!selfPromotion) {
        auto add = AddMembers(std::vector<EntityKey>{player}, LeaderRoleId);
        co_await add;
        co_return;
    }
    bool refused = false;
    try {
        auto pending = api_.AddMembers(APIContextWithoutDefaultErrorHandling(), GroupWithRoles(),
                                       std::vector<EntityKey>{player}, LeaderRoleId);
        co_await pending;
    } catch (const RemoteAPI::ClientAPIException& e) {
        Platform::Core::Debug::LogWarning("The lead was not taken (another member may have been first): " + e.Error.ErrorMessage);
        // C++ does not allow co_await inside a catch handler, so the flag carries the refusal out
        // to the fetch below.
        refused = true;
    }
    if (refused) co_await FetchMembers();
}

Task<> BattleTeam::ResetLeader(EntityKey player) {
    auto self = weak_from_this().lock();
    auto remove = RemoveMembers(std::vector<EntityKey>{player}, LeaderRoleId);
    co_await remove;
}

Task<> BattleTeam::Invite(std::string playerId, int maxMemberCount) {
    auto self = weak_from_this().lock();
    // Comes first so that a failed invitation, which leaves by exception, sends no notice.
    co_await BackendGroup::Invite(playerId, maxMemberCount);
    auto notify = api_.NotifyBattleTeamInvitation(APIContext(), GroupWithRoles(), std::vector<std::string>{playerId});
    co_await notify;
}

Task<> BattleTeam::KickOverflownMembers(int maxMemberCount) {
    auto self = weak_from_this().lock();
    auto count = static_cast<long long>(Members().size());
    if (!MyRole().IsLeader() || count <= maxMemberCount) co_return;
    // Keys are collected before the first kick, so the choice does not depend on a list that may
    // change between awaits. With six members, one of them leader, and a limit of four, the first
    // two non-leaders in list order are taken.
    std::vector<EntityKey> surplus;
    for (const auto& member : Members()) {
        if (static_cast<long long>(surplus.size()) == count - maxMemberCount) break;
        if (!HoldsLeader(member)) surplus.push_back(member.Entity.Key);
    }
    for (const auto& key : surplus) co_await Kick(key, true);
    co_await FetchMembers();
}

}  // namespace Orvik
