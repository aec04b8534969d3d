/*
 * Builds the request and settles the killer's id once, so later readers need not search the
 * players.
 */
#include "src/network/RoomRequest.h"

#include <stdexcept>

namespace Orvik::Network {

RoomRequest::RoomRequest(std::shared_ptr<const Authentication::BackendSession> backendSession,
                         std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession> matchMakingSession, std::int32_t playerRank,
                         std::int32_t minUsers, std::int32_t maxUsers)
    : backendSession_(std::move(backendSession)),
      matchMakingSession_(std::move(matchMakingSession)),
      playerRank_(playerRank),
      minUsers_(minUsers),
      maxUsers_(maxUsers) {
    // The members are tested, not the parameters, which are already moved from and null. The
    // accessors dereference both sessions unchecked and rely on this.
    if (!backendSession_) throw std::invalid_argument("A room request needs the backend session");
    if (!matchMakingSession_) throw std::invalid_argument("A room request needs the matchmaking session");
    // The first player with the killer role wins; without one the id stays empty.
    for (const auto& player : matchMakingSession_->Players()) {
        if (player->Role == MatchMaking::MatchMakingPlayer::PlayerRole::Killer) {
            killerPlayerId_ = player->BackendId();
            break;
        }
    }
}

}  // namespace Orvik::Network
