#pragma once
#include <string>
#include <vector>

namespace Orvik {

// The role ids one member of a group holds. Ids compare exactly (case-sensitive).
class BattleTeamRole {
public:
    BattleTeamRole() = default;
    explicit BattleTeamRole(std::vector<std::string> roles) : roles_(std::move(roles)) {}

    const std::vector<std::string>& Roles() const { return roles_; }
    bool IsAdmin() const;
    bool IsLeader() const;

private:
    std::vector<std::string> roles_;
};

}  // namespace Orvik
