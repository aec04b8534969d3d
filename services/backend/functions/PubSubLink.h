#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Orvik::Services::PubSub {
class IPubSubPublisher;
}

namespace Orvik::Services::Backend::Functions {

class FunctionSession;

// How the title's functions reach the pub/sub service: the address and token secret of its clients,
// and where they publish.
struct PubSubLink {
    // The service's "ws://host:port"; addresses are minted for it whether or not it runs.
    std::string baseUrl = "ws://127.0.0.1:8084";
    // Shared with the service. Empty: a fresh secret at registration (no service will accept the
    // addresses; for a backend run without pub/sub).
    std::string tokenSecret;
    std::chrono::seconds tokenLifetime = std::chrono::hours(1);
    // None: publications are dropped.
    std::shared_ptr<PubSub::IPubSubPublisher> publisher;
    // Whether the player is a member of the battle team's group. None: a member of the group in the
    // groups service, in any role.
    std::function<bool(FunctionSession&, const std::string& playerId, const std::string& groupId)> isTeamMember;
    // The chat line as it may be shown, or none when moderation cannot be asked. None: lines pass as
    // they are.
    std::function<std::optional<std::string>(const std::string& text)> moderate;
};

}  // namespace Orvik::Services::Backend::Functions
