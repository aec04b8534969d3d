#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/realtime/AuthenticationValues.h"
#include "platform/realtime/GameMode.h"
#include "platform/realtime/ShutdownReason.h"

namespace Platform::Realtime {

class NetworkRunner;
class NetworkSceneManagerBase;

// A scene by its build index; None is no scene.
struct SceneRef {
    std::int32_t Index = -1;

    static constexpr SceneRef None() { return SceneRef{}; }
    static constexpr SceneRef FromIndex(std::int32_t index) { return SceneRef{index}; }
    constexpr bool IsValid() const { return Index >= 0; }
    friend constexpr bool operator==(SceneRef, SceneRef) = default;
};

struct StartGameArgs {
    Platform::Realtime::GameMode GameMode = Platform::Realtime::GameMode::Single;
    std::string SessionName;                 // 1 to 64 characters
    SceneRef Scene;                          // the active scene the session starts in
    NetworkSceneManagerBase* SceneManager = nullptr;  // may be none: scene switches then report no objects
    std::vector<std::uint8_t> ConnectionToken;        // a client's; the host's connect request sees it
    AuthenticationValues AuthValues;
    std::function<void(NetworkRunner&)> OnGameStarted;  // the runner finished initialising
    std::optional<int> PlayerCount;                     // players the session takes; default 16
    // A client keeps resolving the name while no host has registered it, for this long.
    double JoinTimeout = 30.0;
    // A peer that sends nothing for this long is disconnected.
    double DisconnectTimeout = 10.0;
};

struct StartGameResult {
    bool Ok = false;
    Platform::Realtime::ShutdownReason ShutdownReason = Platform::Realtime::ShutdownReason::Ok;
    std::string ErrorMessage;

    static StartGameResult Success() { return {true, Platform::Realtime::ShutdownReason::Ok, {}}; }
    static StartGameResult Failure(Platform::Realtime::ShutdownReason reason, std::string message) {
        return {false, reason, std::move(message)};
    }
};

struct RunnerSessionInfo {
    std::string Name;
    bool IsValid = false;
    int PlayerCount = 0;
    int MaxPlayers = 0;
};

}  // namespace Platform::Realtime
