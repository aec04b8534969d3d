/*
 * Holds the values a ticket is requested with, unchanged after construction, and formats them as
 * text.
 */
#include "src/matchmaking/MatchMakingRequest.h"

namespace Orvik::MatchMaking {

MatchMakingRequest::MatchMakingRequest(std::string queue, std::int32_t timeout, bool isKiller,
                                       std::optional<SharedModels::PlayerRank> rank,
                                       std::optional<std::vector<Platform::Backend::EntityKey>> members)
    : queue_(std::move(queue)), isKiller_(isKiller), rank_(std::move(rank)), timeout_(timeout), members_(std::move(members)) {}

// Only queue, side and timeout appear in the text; rank and members are left out.
std::string MatchMakingRequest::ToString() const {
    return "Request(queue:" + queue_ + " isKiller:" + (isKiller_ ? "True" : "False") + " timeout:" + std::to_string(timeout_);
}

}  // namespace Orvik::MatchMaking
