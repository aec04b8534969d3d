/*
 * Time is kept as closed laps plus an optional open one, which Start and Stop maintain. The loop
 * started by Initialize wakes each fixed step, sums them, publishes the total and signals the end
 * once the budget is passed. Laps recorded before Initialize count as well.
 */
#include "src/battle/character/PossessionTimer.h"

#include <algorithm>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/PlayerLoopTiming.h"
#include "platform/core/Time.h"

namespace Orvik::Battle {

// The loop works on the timer's members, so it is cancelled before they go.
PossessionTimer::~PossessionTimer() {
    if (loopCts) {
        loopCts->Cancel();
        loopCts->Dispose();
    }
}

void PossessionTimer::Initialize(float maxPossessionTime, Platform::Async::CancellationToken cancellation) {
    MaxPossessionTime = maxPossessionTime;
    // A second Initialize must not leave the earlier loop publishing beside the new one.
    if (loopCts) {
        loopCts->Cancel();
        loopCts->Dispose();
    }
    loopCts.emplace(Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(
        cancellation, Platform::Async::CancellationToken::None()));
    Run(loopCts->Token()).Forget();
    IsActivated = true;
}

void PossessionTimer::Start() { startAt = Platform::Core::Time::time(); }

void PossessionTimer::Stop() {
    if (!startAt) return;
    lapTimes.push_back(LapTime{*startAt, Platform::Core::Time::time()});
    startAt.reset();
}

float PossessionTimer::CurrentRatio() const {
    // With 30 of 120 seconds used this gives 0.75; an infinite budget gives 1, and an overrun is
    // held at 0.
    return std::max(0.0f, 1.0f - elapsedPossessionTime.Value() / MaxPossessionTime);
}

float PossessionTimer::Elapsed(float now) const {
    // Summed afresh from the laps every time: an accumulated figure would drift from the laps.
    float elapsed = 0.0f;
    for (const auto& lap : lapTimes) elapsed += lap.EndAt - lap.StartAt;
    if (startAt) elapsed += now - *startAt;
    return elapsed;
}

Platform::Async::Task<> PossessionTimer::Run(Platform::Async::CancellationToken token) {
    while (true) {
        co_await Platform::Async::Yield(Platform::Core::PlayerLoopTiming::FixedUpdate, token);
        const float elapsed = Elapsed(Platform::Core::Time::time());
        elapsedPossessionTime.SetValue(elapsed);
        // Using exactly the budget does not finish. The total is already published here, so
        // observers see the overrun before onFinished fires.
        if (elapsed > MaxPossessionTime) break;
    }
    onFinished.OnNext(Platform::Reactive::Unit{});
    onFinished.OnCompleted();
}

}  // namespace Orvik::Battle
