#pragma once
#include <cstddef>
#include <cstdint>

#include "services/backend/BackendOperation.h"

namespace Orvik::Services::Backend {

// The groups service (entity token). Only a group's administrators change it; a player acts for
// itself alone: it applies, accepts or declines its own invitation, withdraws its own application
// and leaves, and a member takes the admin role for itself while nobody holds it. Entities in a request are checked against the caller's own and against the accounts
// and groups that exist; players enter a group only through an invitation or an application, and
// an administrator invites only its confirmed friends.
class GroupOperations {
public:
    static constexpr std::size_t kMaxGroupsPerPlayer = 25;
    static constexpr std::size_t kMaxMembersPerGroup = 100;
    static constexpr std::size_t kMaxRolesPerGroup = 30;
    // Invitations and applications waiting in one group.
    static constexpr std::size_t kMaxPendingPerGroup = 100;
    static constexpr std::int64_t kPendingLifetimeMillis = 7LL * 24 * 60 * 60 * 1000;

    static void Register(BackendOperationTable& table);
};

}  // namespace Orvik::Services::Backend
