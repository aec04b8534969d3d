/*
 * Keeps one player's teams, invitations and applications as local copies of what the service
 * reports, and runs the operations that change them. Most operations call the service first and
 * then fetch the affected lists again instead of editing them in place. A fetch builds new
 * BattleTeam objects, so a team pointer obtained earlier is not the instance found in teams_
 * afterwards. Service refusals arrive as ClientAPIException, and each method decides whether to
 * pass them on.
 */
#include "src/matchmaking/BattleTeamPlayer.h"

#include <algorithm>
#include <array>
#include <exception>
#include <random>

#include "platform/core/Debug.h"
#include "src/data/Exceptions.h"
#include "src/data/Guid.h"
#include "src/remoteapi/APIExceptions.h"
#include "src/remoteapi/EntityWithLineageExtension.h"

namespace Orvik {
namespace {

using Platform::Async::Task;
using RemoteAPI::ClientAPIException;

}  // namespace

BattleTeamPlayer::BattleTeamPlayer(Session session) : session_(std::move(session)), apiContext_(session_) {
    // With no session the key keeps its default value.
    if (session_) playerEntityKey_ = EntityKey{session_->Entity().Id, session_->Entity().Type};
}

std::string BattleTeamPlayer::NewTeamName() {
    std::random_device source;
    std::uniform_int_distribution<int> byte(0, 255);
    std::array<std::uint8_t, 16> bytes{};
    for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(source));
    // The masks keep the random low bits and overwrite the high ones: 0xAB in byte 6 becomes 0x4B,
    // and 0xFF in byte 8 becomes 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return "TEAM_" + Guid(bytes).ToString();
}

Task<std::shared_ptr<BattleTeam>> BattleTeamPlayer::CreateTeam() {
    auto self = weak_from_this().lock();
    std::shared_ptr<BattleTeam> team;
    // Stores the error past the catch block, because the cleanup has to be awaited and C++ forbids
    // that inside a handler.
    std::exception_ptr failure;
    try {
        auto name = NewTeamName();
        auto create = api_.CreateGroup(apiContext_, name);
        auto key = co_await create;
        auto listing = api_.ListUpGroup(apiContext_);
        auto groups = co_await listing;
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& group) { return group.Group.Id == key.Id; });
        // The later writes read the record's key alone, so a listing that lags behind the creation
        // need not lose the group.
        Platform::Backend::GroupWithRoles record;
        record.Group = key;
        record.GroupName = name;
        if (it != groups.end()) record = *it;
        team = std::make_shared<BattleTeam>(apiContext_, session_, record);
        // The order of these three steps is fixed: the role must exist before the player can be
        // added to it, and the player must hold it before it becomes the admin role.
        co_await team->Initialize();
        co_await team->SetLeader(playerEntityKey_);
        co_await team->HandAdministrationToLeader();
        co_await FetchTeams();
    } catch (const ClientAPIException& e) {
        Platform::Core::Debug::LogError(e.Error.ErrorMessage);
        failure = std::current_exception();
    }
    if (failure) {
        // A half-prepared team is deleted before the error goes on to the caller. The check covers
        // failures from before the object was built.
        if (team) co_await DeleteTeam(team);
        std::rethrow_exception(failure);
    }
    co_return team;
}

Task<> BattleTeamPlayer::DeleteTeam(std::shared_ptr<BattleTeam> team) {
    auto self = weak_from_this().lock();
    co_await api_.DeleteGroup(apiContext_, team->GroupWithRoles());
    // Reading the list again is what drops the deleted team from teams_.
    co_await FetchTeams();
}

Task<> BattleTeamPlayer::FetchTeams() {
    auto self = weak_from_this().lock();
    auto listing = api_.ListUpGroup(apiContext_);
    auto groups = co_await listing;
    // Both lists are local, so teams_ keeps its former content during the awaits and also when the
    // listing itself fails.
    std::vector<std::shared_ptr<BattleTeam>> teams;
    for (auto& group : groups) teams.push_back(std::make_shared<BattleTeam>(apiContext_, session_, std::move(group)));
    std::vector<std::shared_ptr<BattleTeam>> kept;
    for (const auto& team : teams) {
        bool belongs = true;
        // The try sits inside the loop so that one refused team costs just its own entry: of three
        // listed teams with one refused, two are kept.
        try {
            co_await team->FetchMembers();
        } catch (const ClientAPIException&) {
            belongs = false;  // listed, but the service no longer lets the player see it
        }
        if (belongs) kept.push_back(team);
    }
    teams_ = std::move(kept);
}

Task<> BattleTeamPlayer::FetchOpportunities() {
    auto self = weak_from_this().lock();
    auto listing = api_.ListUpOpportunities(apiContext_);
    // The pair arrives with applications first and invitations second; swapping the names would
    // mix up the two lists.
    auto [applications, invitations] = co_await listing;
    invitations_ = std::move(invitations);
    applications_ = std::move(applications);
}

Task<> BattleTeamPlayer::Apply(std::string groupId) {
    auto self = weak_from_this().lock();
    // The id alone is not enough for the application, which needs the group key from the fetched
    // record.
    auto get = api_.GetGroup(apiContext_, groupId);
    auto group = co_await get;
    co_await api_.ApplyGroup(apiContext_, group.Group);
    co_await FetchOpportunities();
}

Task<> BattleTeamPlayer::Invite(std::shared_ptr<BattleTeam> team, std::string playerId, int maxMemberCount) {
    auto self = weak_from_this().lock();
    const auto& groupId = team->GroupKey().Id;
    auto pending = std::count_if(invitations_.begin(), invitations_.end(),
                                 [&](const Invitation& invitation) { return invitation.Group.Id == groupId; });
    // Counts matching entries in invitations_ plus the loaded members, without fetching either.
    // With three members, one matching entry and a limit of four, 4 >= 4 throws and nothing is
    // sent.
    if (static_cast<long long>(pending + team->Members().size()) >= maxMemberCount) {
        throw InvalidOperationException("Full of members");
    }
    co_await team->Invite(playerId, maxMemberCount);
}

Task<> BattleTeamPlayer::AcceptInvitation(Invitation invitation) {
    auto self = weak_from_this().lock();
    bool refused = false;
    try {
        auto accept = api_.AcceptInvitation(apiContext_, invitation);
        co_await accept;
    } catch (const ClientAPIException&) {
        refused = true;  // the context's handlers have told the player
    }
    if (refused) {
        // A refused invitation may be out of date, so the lists are read again. The method then
        // returns normally, and the caller sees no exception.
        co_await FetchOpportunities();
        co_return;
    }
    // The inviter is notified only after the acceptance went through. Both fetches follow because
    // accepting changes the player's teams as well as the open invitations.
    auto inviter = RemoteAPI::EntityWithLineageExtension::BackendId(invitation.InvitedByEntity);
    co_await api_.NotifyBattleTeamAcceptInvitation(apiContext_, invitation.Group, inviter);
    co_await FetchTeams();
    co_await FetchOpportunities();
}

Task<> BattleTeamPlayer::RemoveInvitation(Invitation invitation) {
    auto self = weak_from_this().lock();
    co_await api_.RemoveInvitation(apiContext_, invitation);
    co_await FetchOpportunities();
}

Task<> BattleTeamPlayer::RemoveAllInvitations() {
    auto self = weak_from_this().lock();
    auto invitations = invitations_;  // a fetch may replace the list meanwhile
    // Removals run one after another; an exception from one ends the loop and skips the fetch.
    for (const auto& invitation : invitations) co_await api_.RemoveInvitation(apiContext_, invitation);
    co_await FetchOpportunities();
}

Task<> BattleTeamPlayer::Leave() {
    auto self = weak_from_this().lock();
    // The loop awaits between teams, so it walks a copy that a concurrent fetch cannot replace.
    auto teams = teams_;
    const auto& myId = session_->BackendId();
    for (const auto& team : teams) {
        // Throws InvalidOperationException when the player is not among the team's loaded members,
        // which ends the loop with teams_ unchanged.
        auto me = team->FindEntityByBackendId(myId);
        co_await team->Kick(me.Key, true);
    }
    // Reached once every kick has completed; the list is emptied locally without asking the
    // service again.
    teams_.clear();
}

}  // namespace Orvik
