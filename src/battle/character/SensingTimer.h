#pragma once
#include "platform/reactive/Disposables.h"
#include "src/battle/world/IProgression.h"

namespace Orvik::Battle {

// A cooldown whose progress runs from 0 to 1 over a given time, frame by frame; ready at 1.
class SensingTimer : public IProgression {
public:

    SensingTimer() = default;
    SensingTimer(const SensingTimer&) = delete;
    SensingTimer& operator=(const SensingTimer&) = delete;
    ~SensingTimer() override { Dispose(); }

    // 1 when ready.
    float Progress() const override { return progress_; }
    float MaxProgress() const override { return 1.0f; }

    // Restarts from 0, ending a run still in progress.
    void Start(float coolDownTime);
    // Ends a run in progress; the progress keeps its value.
    void Dispose();

private:
    float progress_ = 1.0f;
    Platform::Reactive::DisposablePtr run_;
};

}  // namespace Orvik::Battle
