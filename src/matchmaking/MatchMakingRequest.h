#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/AuthenticationContext.h"
#include "src/data/PlayerRank.h"

namespace Orvik::MatchMaking {

// What a player asks for when creating a ticket.
class MatchMakingRequest {
public:
    // `members` absent leaves `Members` absent; a given sequence (even empty) is copied.
    MatchMakingRequest(std::string queue, std::int32_t timeout, bool isKiller,
                       std::optional<SharedModels::PlayerRank> rank,
                       std::optional<std::vector<Platform::Backend::EntityKey>> members = std::nullopt);

    const std::string& Queue() const { return queue_; }
    bool IsKiller() const { return isKiller_; }
    const std::optional<SharedModels::PlayerRank>& Rank() const { return rank_; }
    std::int32_t Timeout() const { return timeout_; }
    // The other team members who are to join this ticket.
    const std::optional<std::vector<Platform::Backend::EntityKey>>& Members() const { return members_; }

    // "Request(queue:{0} isKiller:{1} timeout:{2}"
    std::string ToString() const;

private:
    std::string queue_;
    bool isKiller_;
    std::optional<SharedModels::PlayerRank> rank_;
    std::int32_t timeout_;
    std::optional<std::vector<Platform::Backend::EntityKey>> members_;
};

}  // namespace Orvik::MatchMaking
