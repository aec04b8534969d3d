#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/AuthenticationContext.h"
#include "src/login/session/BackendSession.h"
#include "src/matchmaking/MatchMakingSession.h"

namespace Orvik::Network {

// A found match on its way from matchmaking into the network layer and on to the server modules.
// Immutable.
class RoomRequest {
public:
    RoomRequest(std::shared_ptr<const Authentication::BackendSession> backendSession,
                std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession> matchMakingSession, std::int32_t playerRank,
                std::int32_t minUsers, std::int32_t maxUsers);

    const std::shared_ptr<const Authentication::BackendSession>& BackendSession() const { return backendSession_; }
    // The backend id of the match's killer-side player; none when the match has none.
    const std::optional<std::string>& KillerPlayerId() const { return killerPlayerId_; }
    const std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession>& MatchMakingSession() const { return matchMakingSession_; }
    std::int32_t PlayerRank() const { return playerRank_; }
    std::int32_t MinUsers() const { return minUsers_; }
    std::int32_t MaxUsers() const { return maxUsers_; }

    const std::string& BackendId() const { return backendSession_->BackendId(); }
    const Platform::Backend::AuthenticationContext& AuthenticationContext() const {
        return backendSession_->AuthenticationContext();
    }
    const std::string& RoomId() const { return matchMakingSession_->RoomId(); }

private:
    std::shared_ptr<const Authentication::BackendSession> backendSession_;
    std::optional<std::string> killerPlayerId_;
    std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession> matchMakingSession_;
    std::int32_t playerRank_;
    std::int32_t minUsers_;
    std::int32_t maxUsers_;
};

}  // namespace Orvik::Network
