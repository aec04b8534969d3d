#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Orvik::Services::PubSub {

// The address a client opens: "<base>/client/hubs/<hub>?access_token=<token>", base being the
// service's "ws://host:port" (or "wss://...").
struct PubSubClientAddress {
    static constexpr std::string_view kPathPrefix = "/client/hubs/";

    static std::string Build(std::string_view baseUrl, std::string_view hub, std::string_view token);

    struct Target {
        std::string hub;
        std::string token;  // empty when the query names none
    };
    // Reads a request target ("/client/hubs/Lobby?access_token=..."); none when the path is not a hub's.
    static std::optional<Target> ParseTarget(std::string_view target);
};

}  // namespace Orvik::Services::PubSub
