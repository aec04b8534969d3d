/*
 * Runs groups-service requests for one group and caches what the listings return. Accepting,
 * declining, inviting and removing invitations end by fetching the lists they changed, while
 * AddMembers, RemoveMembers and Kick leave the cached members alone until the caller fetches
 * again. Me and MyRole answer from that cache, so they need a finished FetchMembers first. Each
 * coroutine begins by taking a shared pointer to the group, because the code after an await still
 * uses its fields.
 */
#include "src/matchmaking/BackendGroup.h"

#include <stdexcept>

#include "src/data/Exceptions.h"
#include "src/remoteapi/EntityWithLineageExtension.h"

namespace Orvik {
namespace {

using Platform::Async::Task;
using RemoteAPI::EntityWithLineageExtension;

// The player id of a member; empty for one without the account lineage.
std::string BackendIdOf(const Platform::Backend::EntityWithLineage& entity) {
    auto it = entity.Lineage.find("master_player_account");
    return it == entity.Lineage.end() ? std::string() : it->second.Id;
}

}  // namespace

BackendGroup::BackendGroup(RemoteAPI::APIContext context, Session session, Group group)
    : apiContext_(std::move(context)), mySession_(std::move(session)), group_(std::move(group)) {
    // Reads the session from apiContext_ because the context parameter has already been moved
    // from. A later SetMySession changes neither context.
    apiContextQuiet_ = RemoteAPI::APIContext(apiContext_.Session);
    apiContextQuiet_.ErrorHandlingEnabled = false;
}

BackendGroup::Member BackendGroup::Me() const {
    if (!mySession_) return {};
    const auto& myId = mySession_->BackendId();
    for (const auto& member : members_) {
        // Matches on the lineage id, not on Entity.Key.Id, which is what FetchMembers merges by.
        if (BackendIdOf(member.Entity) == myId) return member;
    }
    return {};
}

// With no session or no matching member, the role is built from an empty id list.
BattleTeamRole BackendGroup::MyRole() const { return BattleTeamRole(Me().RoleIds); }

bool BackendGroup::Equals(const EntityKey& key) const { return key.Id == GroupKey().Id && key.Type == GroupKey().Type; }

Task<> BackendGroup::FetchMembers() {
    auto self = weak_from_this().lock();
    members_.clear();
    auto pending = api_.ListUpMembers(apiContextQuiet_, group_);
    auto roles = co_await pending;
    // One entry per member id, in the order each id first appears; the overflow kick relies on it.
    std::vector<Member> members;
    // With the roles admin [A] and members [A, B] listed in that order, the result is A holding
    // {admin, members}, then B holding {members}.
    for (const auto& role : roles) {
        for (const auto& entity : role.Members) {
            auto it = std::find_if(members.begin(), members.end(),
                                   [&](const Member& m) { return m.Entity.Key.Id == entity.Key.Id; });
            if (it == members.end()) {
                members.push_back({entity, {role.RoleId}});
            } else {
                it->RoleIds.push_back(role.RoleId);
            }
        }
    }
    // Built aside and moved in after the await, so a reader sees the emptied list or a complete
    // one, not a half-merged one.
    members_ = std::move(members);
}

Task<> BackendGroup::FetchApplications() {
    auto self = weak_from_this().lock();
    auto pending = api_.ListUpApplication(apiContext_, group_);
    applications_ = co_await pending;
}

Task<> BackendGroup::FetchInvitations() {
    auto self = weak_from_this().lock();
    auto pending = api_.ListUpInvitation(apiContext_, group_);
    invitations_ = co_await pending;
}

Task<> BackendGroup::CreateRole(std::string roleId) {
    auto self = weak_from_this().lock();
    co_await api_.CreateRole(apiContext_, group_, roleId, roleId);
}

Task<> BackendGroup::SetAdminRole(std::string roleId) {
    auto self = weak_from_this().lock();
    co_await api_.SetAdminRole(apiContext_, group_, roleId);
}

Task<> BackendGroup::AddMembers(std::vector<EntityKey> members, std::string roleId) {
    auto self = weak_from_this().lock();
    co_await api_.AddMembers(apiContext_, group_, std::move(members), roleId);
}

Task<> BackendGroup::RemoveMembers(std::vector<EntityKey> members, std::string roleId) {
    auto self = weak_from_this().lock();
    co_await api_.RemoveMember(apiContext_, group_, std::move(members), roleId);
}

Task<> BackendGroup::AcceptApplication(Application application) {
    auto self = weak_from_this().lock();
    co_await api_.AcceptGroupApplication(apiContext_, application);
    // Reached only if the accept succeeded. Both lists are read again because the applicant moves
    // from one to the other.
    co_await FetchApplications();
    co_await FetchMembers();
}

Task<> BackendGroup::DeclineApplication(Application application) {
    auto self = weak_from_this().lock();
    co_await api_.DeclineGroupApplication(apiContext_, application);
    co_await FetchApplications();
}

Task<> BackendGroup::Invite(std::string playerId, int maxMemberCount) {
    auto self = weak_from_this().lock();
    // Tests the cached list, so it is as fresh as the last FetchMembers. With a limit of 5, four
    // members pass and five throw. The cast keeps the comparison signed, so a negative limit
    // throws instead of turning into a huge unsigned number.
    if (static_cast<long long>(members_.size()) >= maxMemberCount) throw InvalidOperationException("Full of members");
    co_await api_.Invite(apiContext_, group_, playerId);
    co_await FetchInvitations();
}

Task<> BackendGroup::RemoveInvitation(Invitation invitation) {
    auto self = weak_from_this().lock();
    co_await api_.RemoveInvitation(apiContext_, invitation);
    co_await FetchInvitations();
}

Task<> BackendGroup::RemoveAllInvitations() {
    auto self = weak_from_this().lock();
    auto invitations = invitations_;  // a fetch may replace the list meanwhile
    // One request at a time: a failure ends the loop and skips the fetch below, leaving
    // invitations_ as it was.
    for (const auto& invitation : invitations) co_await api_.RemoveInvitation(apiContext_, invitation);
    co_await FetchInvitations();
}

Task<> BackendGroup::Kick(EntityKey member, bool errorHandlingEnabled) {
    auto self = weak_from_this().lock();
    // A context of its own for this call, so the chosen flag does not leak into apiContext_, which
    // other operations share.
    RemoteAPI::APIContext context(apiContext_.Session);
    context.ErrorHandlingEnabled = errorHandlingEnabled;
    co_await api_.Kick(context, group_, member);
}

}  // namespace Orvik
