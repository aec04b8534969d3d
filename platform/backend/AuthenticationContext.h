#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace Platform::Backend {

// Date-times of the wire, to the millisecond, in UTC.
using DateTime = std::chrono::system_clock::time_point;

// An entity of the backend: for a player, its title player account.
struct EntityKey {
    std::string Id;
    std::string Type;  // "title_player_account"
};

// Who a request runs as: what a login answered. Holds secrets; never log it.
struct AuthenticationContext {
    std::string PlayFabId;
    std::string SessionTicket;
    EntityKey Entity;
    std::string EntityToken;

    bool IsClientLoggedIn() const { return !SessionTicket.empty(); }
};

// The part every request but the logins shares.
struct AuthenticatedRequest {
    // Empty: the most recent login of this process.
    std::optional<Backend::AuthenticationContext> AuthenticationContext;
};

}  // namespace Platform::Backend
