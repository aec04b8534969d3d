#pragma once
#include <cstddef>

#include "services/backend/BackendOperation.h"

namespace Orvik::Services::Backend {

// Matchmaking tickets and matches (entity token). The caller is the player its token names: every
// entity a request names as the caller's must be its own, and the attributes stored for it carry
// its own player id and display name whatever was sent. Tickets with members come only from a
// team's leader; only the players of a ticket or match read it. What one address or young account
// may queue is the admission's (MatchmakingAdmission).
class MatchmakingOperations {
public:
    static constexpr int kMaxGiveUpSeconds = 3600;
    static constexpr std::size_t kMaxAttributeBytes = 1024;
    static constexpr int kMaxRank = 6;

    static void Register(BackendOperationTable& table);
};

}  // namespace Orvik::Services::Backend
