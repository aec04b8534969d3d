#include "platform/reactive/FrameObservables.h"

#include <functional>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace Platform::Reactive {
namespace {

using Platform::Core::Engine;
using Platform::Core::PlayerLoopTiming;
using Platform::Core::Time;

// The epsilon absorbs the rounding of summed frame deltas (60 x 1/60 is not exactly 1).
constexpr double TimeEpsilon = 1e-7;

std::function<double()> ClockOf(bool ignoreTimeScale) {
    if (ignoreTimeScale) return [] { return Time::unscaledTimeAsDouble(); };
    return [] { return Time::timeAsDouble(); };
}

// Runs `step` at `timing` every frame while the subscription lives and `step` returns true. The action
// only checks a flag when disposed, so disposing never needs to reach the engine. The step is shared
// because the engine runs a copy of the action each time, which would lose state kept in the action.
template <class Step>
DisposablePtr RunEachFrame(PlayerLoopTiming timing, Step step) {
    auto alive = std::make_shared<bool>(true);
    auto shared = std::make_shared<Step>(std::move(step));
    Engine::Require().AddAction(timing, [alive, shared] { return *alive && (*shared)() && *alive; });
    return Disposable::Create([alive] { *alive = false; });
}

Observable<long> EveryTiming(PlayerLoopTiming timing) {
    return Observable<long>([timing](const ObserverPtr<long>& down) {
        return RunEachFrame(timing, [down, count = 0L]() mutable {
            down->OnNext(count++);
            return true;
        });
    });
}

}  // namespace

Observable<long> Timer(double dueTimeSeconds, bool ignoreTimeScale) {
    return Observable<long>([dueTimeSeconds, ignoreTimeScale](const ObserverPtr<long>& down) {
        auto now = ClockOf(ignoreTimeScale);
        double due = now() + dueTimeSeconds;
        return RunEachFrame(PlayerLoopTiming::Update, [down, now, due] {
            if (now() + TimeEpsilon < due) return true;
            down->OnNext(0);
            down->OnCompleted();
            return false;
        });
    });
}

Observable<long> Interval(double periodSeconds, bool ignoreTimeScale) {
    return Observable<long>([periodSeconds, ignoreTimeScale](const ObserverPtr<long>& down) {
        auto now = ClockOf(ignoreTimeScale);
        double next = now() + periodSeconds;
        return RunEachFrame(PlayerLoopTiming::Update, [down, now, next, periodSeconds, count = 0L]() mutable {
            double t = now();
            if (t + TimeEpsilon < next) return true;
            next += periodSeconds;
            // After a stall, resume the cadence from now rather than firing a burst.
            if (next <= t + TimeEpsilon) next = t + periodSeconds;
            down->OnNext(count++);
            return true;
        });
    });
}

Observable<long> EveryUpdate() { return EveryTiming(PlayerLoopTiming::Update); }

Observable<long> EveryFixedUpdate() { return EveryTiming(PlayerLoopTiming::FixedUpdate); }

}  // namespace Platform::Reactive
