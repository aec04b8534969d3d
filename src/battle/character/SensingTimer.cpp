#include "src/battle/character/SensingTimer.h"

#include "platform/core/Time.h"
#include "platform/reactive/FrameObservables.h"

namespace Orvik::Battle {

void SensingTimer::Start(float coolDownTime) {
    float start = Platform::Core::Time::time();
    Dispose();
    Progress = 0.0f;
    run_ = Platform::Reactive::EveryUpdate().Subscribe(
        [this, start, coolDownTime](long) {
            float now = Platform::Core::Time::time();
            if (now < start + coolDownTime) {
                Progress = (now - start) / coolDownTime;
                return;
            }
            Progress = MaxProgress;
            Dispose();
        },
        [this](std::exception_ptr) { Progress = MaxProgress; });
}

void SensingTimer::Dispose() {
    if (auto run = std::move(run_)) run->Dispose();
}

}  // namespace Orvik::Battle
