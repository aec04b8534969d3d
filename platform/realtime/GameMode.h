#pragma once
#include <string_view>

namespace Platform::Realtime {

// How a runner takes part in a session. Single, Server and Host hold state authority over every
// object; Host and Single also have a local player; Client joins a host.
enum class GameMode { Single, Server, Host, Client };

constexpr std::string_view GameModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Single: return "Single";
        case GameMode::Server: return "Server";
        case GameMode::Host: return "Host";
        case GameMode::Client: return "Client";
    }
    return "Unknown";
}

}  // namespace Platform::Realtime
