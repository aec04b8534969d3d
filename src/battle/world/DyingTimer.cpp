#include "src/battle/world/DyingTimer.h"

#include "platform/reactive/FrameObservables.h"

namespace Orvik::Battle {

DyingTimer::DyingTimer(float dueTime) : DueTime(dueTime) {
    auto dead = onDead;
    timer = Platform::Reactive::Timer(dueTime).Subscribe([dead](long) mutable {
        dead.OnNext(Platform::Reactive::Unit{});
        dead.OnCompleted();
    });
}

DyingTimer::~DyingTimer() { Dispose(); }

void DyingTimer::Dispose() {
    if (timer) timer->Dispose();
    timer.reset();
    // Lets go of the listeners of a timer that will never tell.
    onDead.OnCompleted();
}

}  // namespace Orvik::Battle
