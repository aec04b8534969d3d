/*
 * Fades Weight from 1 to 0 over Duration. Apply only records a new start; the loop begun by
 * Initialize calls Step, which does the fading.
 */
#include "src/battle/body/StaggerTimer.h"
#include <algorithm>
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Time.h"

namespace Orvik::InGame {

using Platform::Core::Time;

StaggerTimer::~StaggerTimer() { Dispose(); }

void StaggerTimer::Initialize() {
    // A second call must not start a second loop. After Dispose the source is empty, so the timer
    // can be started again.
    if (cancellationTokenSource) return;
    cancellationTokenSource.emplace();
    Loop(this, cancellationTokenSource->Token()).Forget();
}

void StaggerTimer::Apply(float duration) {
    // With 0.8 s left, Apply(0.5) keeps 0.8; with 0.3 s left it takes 0.5.
    RemindDuration = std::max(RemindDuration, duration);
    Duration = RemindDuration;
    Weight = 1.0f;
    StartAt = Time::time();
}

void StaggerTimer::Dispose() {
    if (!cancellationTokenSource) return;
    cancellationTokenSource->Cancel();
    cancellationTokenSource.reset();
}

void StaggerTimer::Step() {
    float remaining = std::max(Duration - (Time::time() - StartAt), 0.0f);
    RemindDuration = remaining;
    // Two seconds with 1.5 left give 0.75. The zero test avoids dividing by zero before the first
    // Apply.
    Weight = Duration <= 0.0f ? 0.0f : remaining / Duration;
}

// The token is cancelled before the timer goes, so the loop never touches a freed timer.
Platform::Async::Task<> StaggerTimer::Loop(StaggerTimer* timer, Platform::Async::CancellationToken cancellation) {
    while (!cancellation.IsCancellationRequested()) {
        timer->Step();
        co_await Platform::Async::Yield(Platform::Core::PlayerLoopTiming::FixedUpdate, cancellation);
    }
}

}  // namespace Orvik::InGame
