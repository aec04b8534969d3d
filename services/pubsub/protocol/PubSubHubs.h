#pragma once
#include <string_view>

namespace Orvik::Services::PubSub {

// The hubs of the title's pub/sub service and who may do what on them.
struct PubSubHubs {
    // Per-player notifications, pushed by the service only; no groups.
    static constexpr std::string_view Notification = "Notification";
    // One group per battle team; members send team protocol messages to their group.
    static constexpr std::string_view Team = "Team";
    // One group per lobby chat channel ("0", "1", ...); only the service publishes there.
    static constexpr std::string_view Lobby = "Lobby";

    static bool IsKnown(std::string_view hub) { return hub == Notification || hub == Team || hub == Lobby; }
    static bool HasGroups(std::string_view hub) { return hub == Team || hub == Lobby; }
};

}  // namespace Orvik::Services::PubSub
