#pragma once
#include "platform/async/CancellationToken.h"

namespace Orvik::Battle {

// A mob's possession budget: how long the killer may stay in it.
class PossessionTimer {
public:
    void Initialize(float maxPossessionTime, Platform::Async::CancellationToken cancellation) {
        maxPossessionTime_ = maxPossessionTime;
        cancellation_ = cancellation;
        initialized_ = true;
    }
    bool IsInitialized() const { return initialized_; }
    float MaxPossessionTime() const { return maxPossessionTime_; }
    // Some of the budget is left.
    bool IsRestTime() const { return !initialized_ || maxPossessionTime_ > 0.0f; }

private:
    float maxPossessionTime_ = 0.0f;
    Platform::Async::CancellationToken cancellation_;
    bool initialized_ = false;
};

}  // namespace Orvik::Battle
