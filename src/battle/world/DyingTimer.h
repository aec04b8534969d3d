#pragma once
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"

namespace Orvik::Battle {

// One bleed-out: tells once, `DueTime` seconds of frame time after it was made, that its character
// is dead. A late subscriber still hears it.
class DyingTimer {
public:
    explicit DyingTimer(float dueTime);
    ~DyingTimer();
    DyingTimer(const DyingTimer&) = delete;
    DyingTimer& operator=(const DyingTimer&) = delete;

    const float DueTime;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnDead() const { return onDead; }
    // Stops the timer; it tells nothing after this.
    void Dispose();

private:
    Platform::Reactive::ReplaySubject<Platform::Reactive::Unit> onDead{1};
    Platform::Reactive::DisposablePtr timer;
};

}  // namespace Orvik::Battle
