/*
 * Progress is recomputed each frame from the start time, so 4 seconds into a cooldown of 10 it
 * reads 0.4.
 */
#include "src/battle/character/SensingTimer.h"

#include "platform/core/Time.h"
#include "platform/reactive/FrameObservables.h"

namespace Orvik::Battle {

void SensingTimer::Start(float coolDownTime) {
    float start = Platform::Core::Time::time();
    // A run left subscribed would go on writing progress_ beside the new one.
    Dispose();
    progress_ = 0.0f;
    run_ = Platform::Reactive::EveryUpdate().Subscribe(
        [this, start, coolDownTime](long) {
            float now = Platform::Core::Time::time();
            if (now < start + coolDownTime) {
                progress_ = (now - start) / coolDownTime;
                return;
            }
            progress_ = 1.0f;
            // The run ends its own subscription once the time is up.
            Dispose();
        },
        [this](std::exception_ptr) { progress_ = 1.0f; });
}

void SensingTimer::Dispose() {
    if (auto run = std::move(run_)) run->Dispose();
}

}  // namespace Orvik::Battle
