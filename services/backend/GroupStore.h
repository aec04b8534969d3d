#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Orvik::Services::Backend {

class SqliteDatabase;

// A player as the groups service names it: the account and its title player entity.
struct GroupParty {
    std::string playerId;
    std::string entityId;
};

struct GroupRecord {
    std::string groupId;
    std::string name;
    std::string adminRoleId;
    std::string memberRoleId;
    std::int64_t profileVersion = 0;
    std::int64_t createdAt = 0;
    std::vector<std::pair<std::string, std::string>> roles;  // id and name, in creation order
};

struct GroupMemberRecord {
    GroupParty member;
    std::set<std::string> roleIds;
};

struct GroupInvitationRecord {
    std::string groupId;
    GroupParty invited;
    GroupParty invitedBy;
    std::string roleId;
    std::int64_t expiresAt = 0;
};

struct GroupApplicationRecord {
    std::string groupId;
    GroupParty applicant;
    std::int64_t expiresAt = 0;
};

// Groups, their roles and members, and the invitations and applications that lead into them.
// Who may change what is the operations' business; this store keeps rows. Invitations and
// applications past their expiry are never answered.
class GroupStore {
public:
    explicit GroupStore(SqliteDatabase& db) : db_(db) {}

    std::optional<GroupRecord> Find(const std::string& groupId);
    std::optional<GroupRecord> FindByName(const std::string& name);
    // With the roles "admins" and "members"; the creator is an administrator.
    GroupRecord Create(const std::string& name, const std::string& creatorId, std::int64_t now);
    void Delete(const std::string& groupId);
    // Each part that is set; the profile version goes up by one.
    void Update(const std::string& groupId, const std::optional<std::string>& name,
                const std::optional<std::string>& adminRoleId, const std::optional<std::string>& memberRoleId);
    void AddRole(const std::string& groupId, const std::string& roleId, const std::string& roleName);

    // The groups a player belongs to, oldest membership first.
    std::vector<GroupRecord> GroupsOf(const std::string& playerId);
    std::size_t MembershipCount(const std::string& playerId);

    std::vector<GroupMemberRecord> Members(const std::string& groupId);
    std::set<std::string> RolesOf(const std::string& groupId, const std::string& playerId);
    void AddToRole(const std::string& groupId, const std::string& playerId, const std::string& roleId, std::int64_t now);
    // A member left without any role leaves the group.
    void RemoveFromRole(const std::string& groupId, const std::string& playerId, const std::string& roleId);
    void RemoveMember(const std::string& groupId, const std::string& playerId);

    void PutInvitation(const std::string& groupId, const std::string& playerId, const std::string& invitedBy,
                       const std::string& roleId, std::int64_t expiresAt);
    std::optional<GroupInvitationRecord> FindInvitation(const std::string& groupId, const std::string& playerId,
                                                        std::int64_t now);
    std::vector<GroupInvitationRecord> InvitationsOfGroup(const std::string& groupId, std::int64_t now);
    std::vector<GroupInvitationRecord> InvitationsOfPlayer(const std::string& playerId, std::int64_t now);
    void RemoveInvitation(const std::string& groupId, const std::string& playerId);

    void PutApplication(const std::string& groupId, const std::string& playerId, std::int64_t expiresAt);
    std::optional<GroupApplicationRecord> FindApplication(const std::string& groupId, const std::string& playerId,
                                                          std::int64_t now);
    std::vector<GroupApplicationRecord> ApplicationsOfGroup(const std::string& groupId, std::int64_t now);
    std::vector<GroupApplicationRecord> ApplicationsOfPlayer(const std::string& playerId, std::int64_t now);
    void RemoveApplication(const std::string& groupId, const std::string& playerId);

private:
    std::optional<GroupRecord> FindWhere(const char* where, const std::string& value);
    void LoadRoles(GroupRecord& group);
    void BumpVersion(const std::string& groupId);
    std::vector<GroupInvitationRecord> Invitations(const char* where, const std::string& value, std::int64_t now);
    std::vector<GroupApplicationRecord> Applications(const char* where, const std::string& value, std::int64_t now);

    SqliteDatabase& db_;
};

}  // namespace Orvik::Services::Backend
