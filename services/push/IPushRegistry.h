#pragma once
#include <optional>
#include <string>

#include "services/push/PushMessage.h"

namespace Orvik::Services::Push {

// What the backend asks of the push service: it keeps the device token each player registered and
// sends messages to tokens. Safe to call from any thread.
class IPushRegistry {
public:
    virtual ~IPushRegistry() = default;
    // Replaces the player's registration, for a player the backend authenticated; false (nothing
    // kept) unless the token is live and was issued to that very player, so nobody registers, or
    // takes over, a device of another player.
    virtual bool Register(const std::string& playerId, const std::string& deviceToken) = 0;
    virtual std::optional<std::string> RegisteredToken(const std::string& playerId) const = 0;
    // The new message's id, or nothing when the token is not live.
    virtual std::optional<std::string> Send(const std::string& deviceToken, const PushMessage& message) = 0;
};

}  // namespace Orvik::Services::Push
