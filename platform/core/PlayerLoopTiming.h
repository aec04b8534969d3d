#pragma once

namespace Platform::Core {

// The points of a frame at which asynchronous flows and registered actions can run, in frame order
// (a "Last" timing runs after the phase's own work).
enum class PlayerLoopTiming {
    TimeUpdate = 0,
    LastTimeUpdate,
    Initialization,
    LastInitialization,
    EarlyUpdate,
    LastEarlyUpdate,
    FixedUpdate,
    LastFixedUpdate,
    PreUpdate,
    LastPreUpdate,
    Update,
    LastUpdate,
    PreLateUpdate,
    LastPreLateUpdate,
    PostLateUpdate,
    LastPostLateUpdate,
};

inline constexpr int PlayerLoopTimingCount = 16;

}  // namespace Platform::Core
