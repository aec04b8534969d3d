#include "services/backend/GroupStore.h"

#include <map>
#include <stdexcept>

#include "services/backend/SecureTokens.h"
#include "services/backend/SqliteDatabase.h"

namespace Orvik::Services::Backend {
namespace {

constexpr const char* kAdminRoleId = "admins";
constexpr const char* kMemberRoleId = "members";

constexpr const char* kGroupColumns =
    "SELECT group_id, name, admin_role_id, member_role_id, profile_version, created_at FROM groups ";

// Invitations with both parties' entities.
constexpr const char* kInvitationColumns =
    "SELECT i.group_id, i.player_id, a.entity_id, i.invited_by, b.entity_id, i.role_id, i.expires_at "
    "FROM group_invitations i JOIN accounts a ON a.player_id = i.player_id "
    "JOIN accounts b ON b.player_id = i.invited_by ";

constexpr const char* kApplicationColumns =
    "SELECT p.group_id, p.player_id, a.entity_id, p.expires_at "
    "FROM group_applications p JOIN accounts a ON a.player_id = p.player_id ";

}  // namespace

std::optional<GroupRecord> GroupStore::FindWhere(const char* where, const std::string& value) {
    auto stmt = db_.Prepare(std::string(kGroupColumns) + where);
    stmt.Bind(1, value);
    if (!stmt.Step()) return std::nullopt;
    GroupRecord group{stmt.Text(0), stmt.Text(1), stmt.Text(2), stmt.Text(3), stmt.Int(4), stmt.Int(5), {}};
    LoadRoles(group);
    return group;
}

void GroupStore::LoadRoles(GroupRecord& group) {
    auto stmt = db_.Prepare("SELECT role_id, role_name FROM group_roles WHERE group_id = ?1 ORDER BY ordinal");
    stmt.Bind(1, group.groupId);
    group.roles.clear();
    while (stmt.Step()) group.roles.emplace_back(stmt.Text(0), stmt.Text(1));
}

std::optional<GroupRecord> GroupStore::Find(const std::string& groupId) { return FindWhere("WHERE group_id = ?1", groupId); }

std::optional<GroupRecord> GroupStore::FindByName(const std::string& name) { return FindWhere("WHERE name = ?1", name); }

GroupRecord GroupStore::Create(const std::string& name, const std::string& creatorId, std::int64_t now) {
    std::string groupId;
    for (int attempt = 0;; ++attempt) {
        groupId = SecureTokens::NewId();
        db_.Prepare(
               "INSERT OR IGNORE INTO groups (group_id, name, admin_role_id, member_role_id, profile_version, created_at) "
               "VALUES (?1, ?2, ?3, ?4, 0, ?5)")
            .BindAll(groupId, name, kAdminRoleId, kMemberRoleId, now)
            .Run();
        if (db_.Changes() == 1) break;
        if (attempt > 8) throw std::runtime_error("cannot allocate a group id");
    }
    AddRole(groupId, kAdminRoleId, "Administrators");
    AddRole(groupId, kMemberRoleId, "Members");
    AddToRole(groupId, creatorId, kAdminRoleId, now);
    db_.Prepare("UPDATE groups SET profile_version = 0 WHERE group_id = ?1").Bind(1, groupId).Run();
    return *Find(groupId);
}

void GroupStore::Delete(const std::string& groupId) {
    db_.Prepare("DELETE FROM groups WHERE group_id = ?1").Bind(1, groupId).Run();
}

void GroupStore::BumpVersion(const std::string& groupId) {
    db_.Prepare("UPDATE groups SET profile_version = profile_version + 1 WHERE group_id = ?1").Bind(1, groupId).Run();
}

void GroupStore::Update(const std::string& groupId, const std::optional<std::string>& name,
                        const std::optional<std::string>& adminRoleId, const std::optional<std::string>& memberRoleId) {
    db_.Prepare(
           "UPDATE groups SET name = COALESCE(?2, name), admin_role_id = COALESCE(?3, admin_role_id), "
           "member_role_id = COALESCE(?4, member_role_id) WHERE group_id = ?1")
        .BindAll(groupId, name, adminRoleId, memberRoleId)
        .Run();
    BumpVersion(groupId);
}

void GroupStore::AddRole(const std::string& groupId, const std::string& roleId, const std::string& roleName) {
    db_.Prepare(
           "INSERT INTO group_roles (group_id, role_id, role_name, ordinal) "
           "VALUES (?1, ?2, ?3, (SELECT COUNT(*) FROM group_roles WHERE group_id = ?1))")
        .BindAll(groupId, roleId, roleName)
        .Run();
    BumpVersion(groupId);
}

std::vector<GroupRecord> GroupStore::GroupsOf(const std::string& playerId) {
    auto stmt = db_.Prepare(
        "SELECT group_id FROM group_members WHERE player_id = ?1 GROUP BY group_id ORDER BY MIN(joined_at), MIN(rowid)");
    stmt.Bind(1, playerId);
    std::vector<std::string> ids;
    while (stmt.Step()) ids.push_back(stmt.Text(0));
    std::vector<GroupRecord> groups;
    for (const auto& id : ids) {
        if (auto group = Find(id)) groups.push_back(std::move(*group));
    }
    return groups;
}

std::size_t GroupStore::MembershipCount(const std::string& playerId) {
    auto stmt = db_.Prepare("SELECT COUNT(DISTINCT group_id) FROM group_members WHERE player_id = ?1");
    stmt.Bind(1, playerId);
    stmt.Step();
    return static_cast<std::size_t>(stmt.Int(0));
}

std::vector<GroupMemberRecord> GroupStore::Members(const std::string& groupId) {
    auto stmt = db_.Prepare(
        "SELECT m.player_id, a.entity_id, m.role_id FROM group_members m JOIN accounts a ON a.player_id = m.player_id "
        "WHERE m.group_id = ?1 ORDER BY m.joined_at, m.rowid");
    stmt.Bind(1, groupId);
    std::vector<GroupMemberRecord> members;
    std::map<std::string, std::size_t> index;
    while (stmt.Step()) {
        auto playerId = stmt.Text(0);
        auto [it, added] = index.emplace(playerId, members.size());
        if (added) members.push_back({{playerId, stmt.Text(1)}, {}});
        members[it->second].roleIds.insert(stmt.Text(2));
    }
    return members;
}

std::set<std::string> GroupStore::RolesOf(const std::string& groupId, const std::string& playerId) {
    auto stmt = db_.Prepare("SELECT role_id FROM group_members WHERE group_id = ?1 AND player_id = ?2");
    stmt.BindAll(groupId, playerId);
    std::set<std::string> roles;
    while (stmt.Step()) roles.insert(stmt.Text(0));
    return roles;
}

void GroupStore::AddToRole(const std::string& groupId, const std::string& playerId, const std::string& roleId,
                           std::int64_t now) {
    db_.Prepare("INSERT OR IGNORE INTO group_members (group_id, player_id, role_id, joined_at) VALUES (?1, ?2, ?3, ?4)")
        .BindAll(groupId, playerId, roleId, now)
        .Run();
}

void GroupStore::RemoveFromRole(const std::string& groupId, const std::string& playerId, const std::string& roleId) {
    db_.Prepare("DELETE FROM group_members WHERE group_id = ?1 AND player_id = ?2 AND role_id = ?3")
        .BindAll(groupId, playerId, roleId)
        .Run();
}

void GroupStore::RemoveMember(const std::string& groupId, const std::string& playerId) {
    db_.Prepare("DELETE FROM group_members WHERE group_id = ?1 AND player_id = ?2").BindAll(groupId, playerId).Run();
}

void GroupStore::PutInvitation(const std::string& groupId, const std::string& playerId, const std::string& invitedBy,
                               const std::string& roleId, std::int64_t expiresAt) {
    db_.Prepare(
           "INSERT OR REPLACE INTO group_invitations (group_id, player_id, invited_by, role_id, expires_at) "
           "VALUES (?1, ?2, ?3, ?4, ?5)")
        .BindAll(groupId, playerId, invitedBy, roleId, expiresAt)
        .Run();
}

std::vector<GroupInvitationRecord> GroupStore::Invitations(const char* where, const std::string& value,
                                                           std::int64_t now) {
    auto stmt = db_.Prepare(std::string(kInvitationColumns) + where + " AND i.expires_at > ?2 ORDER BY i.rowid");
    stmt.BindAll(value, now);
    std::vector<GroupInvitationRecord> list;
    while (stmt.Step()) {
        list.push_back({stmt.Text(0), {stmt.Text(1), stmt.Text(2)}, {stmt.Text(3), stmt.Text(4)}, stmt.Text(5), stmt.Int(6)});
    }
    return list;
}

std::optional<GroupInvitationRecord> GroupStore::FindInvitation(const std::string& groupId, const std::string& playerId,
                                                                std::int64_t now) {
    for (auto& invitation : InvitationsOfPlayer(playerId, now)) {
        if (invitation.groupId == groupId) return std::move(invitation);
    }
    return std::nullopt;
}

std::vector<GroupInvitationRecord> GroupStore::InvitationsOfGroup(const std::string& groupId, std::int64_t now) {
    return Invitations("WHERE i.group_id = ?1", groupId, now);
}

std::vector<GroupInvitationRecord> GroupStore::InvitationsOfPlayer(const std::string& playerId, std::int64_t now) {
    return Invitations("WHERE i.player_id = ?1", playerId, now);
}

void GroupStore::RemoveInvitation(const std::string& groupId, const std::string& playerId) {
    db_.Prepare("DELETE FROM group_invitations WHERE group_id = ?1 AND player_id = ?2").BindAll(groupId, playerId).Run();
}

void GroupStore::PutApplication(const std::string& groupId, const std::string& playerId, std::int64_t expiresAt) {
    db_.Prepare("INSERT OR REPLACE INTO group_applications (group_id, player_id, expires_at) VALUES (?1, ?2, ?3)")
        .BindAll(groupId, playerId, expiresAt)
        .Run();
}

std::vector<GroupApplicationRecord> GroupStore::Applications(const char* where, const std::string& value,
                                                             std::int64_t now) {
    auto stmt = db_.Prepare(std::string(kApplicationColumns) + where + " AND p.expires_at > ?2 ORDER BY p.rowid");
    stmt.BindAll(value, now);
    std::vector<GroupApplicationRecord> list;
    while (stmt.Step()) list.push_back({stmt.Text(0), {stmt.Text(1), stmt.Text(2)}, stmt.Int(3)});
    return list;
}

std::optional<GroupApplicationRecord> GroupStore::FindApplication(const std::string& groupId,
                                                                  const std::string& playerId, std::int64_t now) {
    for (auto& application : ApplicationsOfPlayer(playerId, now)) {
        if (application.groupId == groupId) return std::move(application);
    }
    return std::nullopt;
}

std::vector<GroupApplicationRecord> GroupStore::ApplicationsOfGroup(const std::string& groupId, std::int64_t now) {
    return Applications("WHERE p.group_id = ?1", groupId, now);
}

std::vector<GroupApplicationRecord> GroupStore::ApplicationsOfPlayer(const std::string& playerId, std::int64_t now) {
    return Applications("WHERE p.player_id = ?1", playerId, now);
}

void GroupStore::RemoveApplication(const std::string& groupId, const std::string& playerId) {
    db_.Prepare("DELETE FROM group_applications WHERE group_id = ?1 AND player_id = ?2").BindAll(groupId, playerId).Run();
}

}  // namespace Orvik::Services::Backend
