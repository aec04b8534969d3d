#pragma once
#include "platform/reactive/Observable.h"

// Streams driven by the frame loop. Each subscription registers an engine action (an engine must be
// running when subscribing); disposing the subscription stops it before its next run.

namespace Platform::Reactive {

// 0 once `dueTimeSeconds` of game time (or of unscaled time) have passed, then completion. Checked at
// Update, so it fires in the first frame at or after the due time.
Observable<long> Timer(double dueTimeSeconds, bool ignoreTimeScale = false);
// 0, 1, 2, … every `periodSeconds`, at most one per frame.
Observable<long> Interval(double periodSeconds, bool ignoreTimeScale = false);
// 0, 1, 2, … once per frame at Update, from the next Update on.
Observable<long> EveryUpdate();
// 0, 1, 2, … once per fixed step.
Observable<long> EveryFixedUpdate();

}  // namespace Platform::Reactive
