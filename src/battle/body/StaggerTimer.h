#pragma once
#include <optional>
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Orvik::InGame {

// The weight of a light stagger: full at each Apply, fading linearly to 0. A new stagger
// restarts at full weight and lasts the longer of the time left and its own duration.
class StaggerTimer {
public:
    StaggerTimer() = default;
    ~StaggerTimer();
    StaggerTimer(const StaggerTimer&) = delete;
    StaggerTimer& operator=(const StaggerTimer&) = delete;

    float Weight = 0.0f;
    float Duration = 0.0f;
    float RemindDuration = 0.0f;
    float StartAt = 0.0f;

    // Starts the fade loop, once per fixed step until disposed.
    void Initialize();
    void Apply(float duration);
    void Dispose();

private:
    static Platform::Async::Task<> Loop(StaggerTimer* timer, Platform::Async::CancellationToken cancellation);
    void Step();

    std::optional<Platform::Async::CancellationTokenSource> cancellationTokenSource;
};

}  // namespace Orvik::InGame
