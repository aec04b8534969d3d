#pragma once
#include <optional>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/battle/character/LapTime.h"

namespace Orvik::Battle {

// A mob's possession budget, kept as the laps the killer spent in it. Only an activated timer
// counts; each fixed step it publishes the time used and, once that exceeds the budget, finishes.
class PossessionTimer {
public:
    PossessionTimer() = default;
    ~PossessionTimer();
    PossessionTimer(const PossessionTimer&) = delete;
    PossessionTimer& operator=(const PossessionTimer&) = delete;

    // Stores the budget (positive infinity for none) and starts the loop, which ends with
    // `cancellation` or when the budget is used up.
    void Initialize(float maxPossessionTime, Platform::Async::CancellationToken cancellation);
    // Opens a lap at the current game time.
    void Start();
    // Closes the open lap at the current game time; nothing without one.
    void Stop();

    bool IsRestTime() const { return elapsedPossessionTime.Value() <= MaxPossessionTime; }
    // The share of the budget left, for the HUD.
    float CurrentRatio() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnFinished() const { return onFinished; }
    Platform::Reactive::Observable<float> OnElapsedPossessionTimeChanged() const { return elapsedPossessionTime; }
    float ElapsedPossessionTime() const { return elapsedPossessionTime.Value(); }
    const std::vector<LapTime>& LapTimes() const { return lapTimes; }
    bool IsLapOpen() const { return startAt.has_value(); }

private:
    Platform::Async::Task<> Run(Platform::Async::CancellationToken token);
    float Elapsed(float now) const;

    std::optional<float> startAt;
    std::vector<LapTime> lapTimes;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onFinished;
    Platform::Reactive::ReactiveProperty<float> elapsedPossessionTime{0.0f};

public:
    bool IsActivated = false;
    float MaxPossessionTime = 0.0f;

private:
    // Linked to the owner's cancellation, so that the loop also ends with the timer.
    std::optional<Platform::Async::CancellationTokenSource> loopCts;
};

}  // namespace Orvik::Battle
