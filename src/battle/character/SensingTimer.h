#pragma once
#include "platform/reactive/Disposables.h"

namespace Orvik::Battle {

// A cooldown whose progress runs from 0 to 1 over a given time, frame by frame; ready at 1.
class SensingTimer {
public:
    static constexpr float MaxProgress = 1.0f;

    SensingTimer() = default;
    SensingTimer(const SensingTimer&) = delete;
    SensingTimer& operator=(const SensingTimer&) = delete;
    ~SensingTimer() { Dispose(); }

    // 1 when ready.
    float Progress = 1.0f;

    // Restarts from 0, ending a run still in progress.
    void Start(float coolDownTime);
    // Ends a run in progress; the progress keeps its value.
    void Dispose();

private:
    Platform::Reactive::DisposablePtr run_;
};

}  // namespace Orvik::Battle
