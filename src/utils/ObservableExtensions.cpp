/*
 * Emits a timer's progress from 0 to 1 on the engine's fixed updates and wraps that stream in an
 * awaitable task. Each subscription registers its own loop action with its own start time, so
 * subscribers do not share progress.
 */
#include "src/utils/ObservableExtensions.h"

#include <algorithm>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace Orvik {

using Platform::Core::Engine;
using Platform::Core::PlayerLoopTiming;
using Platform::Core::Time;

Platform::Reactive::Observable<float> ObservableExtensions::LerpTimer(double dueTimeSeconds) {
    return Observable<float>::Create([dueTimeSeconds](const Platform::Reactive::ObserverPtr<float>& observer) {
        struct Run {
            bool cancelled = false;
            bool started = false;
            double start = 0;
        };
        // Shared by the loop action and the disposable, as either may outlive the other. Disposing
        // only sets the flag; the action then ends itself at its next step.
        auto run = std::make_shared<Run>();
        Engine::Require().AddAction(PlayerLoopTiming::FixedUpdate, [run, observer, dueTimeSeconds] {
            if (run->cancelled) return false;
            double now = Time::timeAsDouble();
            if (!run->started) {
                run->started = true;
                run->start = now;
                observer->OnNext(0.0f);
                return true;
            }
            // With a due time of 2 seconds, 0.5 seconds after the start gives 0.25. A zero or
            // negative due time skips the division and gives 1, so the second step completes.
            double t = dueTimeSeconds > 0 ? (now - run->start) / dueTimeSeconds : 1.0;
            // Summed fixed steps land a hair short of the due time; count that as arrived.
            if (t > 1.0 - 1e-6) t = 1.0;
            t = std::clamp(t, 0.0, 1.0);
            observer->OnNext(static_cast<float>(t));
            if (t >= 1.0) {
                observer->OnCompleted();
                return false;
            }
            return true;
        });
        return Platform::Reactive::Disposable::Create([run] { run->cancelled = true; });
    });
}

Platform::Async::Task<> ObservableExtensions::RunLerpTimer(double dueTimeSeconds, Platform::Async::CancellationToken token,
                                                          std::function<void(float)> onValue) {
    // Completion, error and cancellation race for this one source; the try forms let the first win
    // and ignore the rest.
    Platform::Async::TaskCompletionSource<> done;
    auto subscription = LerpTimer(dueTimeSeconds)
                            .Subscribe(std::move(onValue), [done](std::exception_ptr e) { done.TrySetException(e); },
                                       [done] { done.TrySetResult(); });
    auto registration = token.Register([done] { done.TrySetCanceled(); });
    // The exception is held back so that the subscription and the token registration are released
    // on success and failure alike, before it is rethrown.
    std::exception_ptr failure;
    try {
        co_await done.GetTask();
    } catch (...) {
        failure = std::current_exception();
    }
    subscription->Dispose();
    registration.Dispose();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Orvik
