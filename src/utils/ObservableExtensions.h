#pragma once
#include <exception>
#include <functional>
#include <type_traits>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Operators.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"

namespace Orvik {

// Joins streams to tasks: the next element of a stream completes (or fails) a completion source.
// Every form cuts the stream when the source's task finishes and uses the "try" completions, so only
// the first element before that has an effect.
struct ObservableExtensions {
    template <class T>
    using Observable = Platform::Reactive::Observable<T>;
    template <class T = void>
    using Source = Platform::Async::TaskCompletionSource<T>;
    using DisposablePtr = Platform::Reactive::DisposablePtr;
    using Unit = Platform::Reactive::Unit;

    // Emits once when the task finishes (at once when it already has).
    template <class R>
    static Observable<Unit> Finished(const Source<R>& taskSource) {
        auto task = taskSource.GetTask();
        return Observable<Unit>::Create([task](const Platform::Reactive::ObserverPtr<Unit>& observer) {
            task.OnCompleted([observer] {
                observer->OnNext(Unit{});
                observer->OnCompleted();
            });
            return Platform::Reactive::Disposable::Empty();
        });
    }

    template <class T, class R>
    static Observable<T> TakeUntil(const Observable<T>& stream, const Source<R>& taskSource) {
        return stream.TakeUntil(Finished(taskSource));
    }

    // Completes the task (no result).
    template <class T>
    static DisposablePtr Subscribe(const Observable<T>& stream, Source<> taskSource) {
        return TakeUntil(stream, taskSource).Subscribe([taskSource](const T&) { taskSource.TrySetResult(); });
    }

    // Completes the task with a fixed result.
    template <class T, class R>
        requires(!std::is_invocable_v<R, const T&>)
    static DisposablePtr Subscribe(const Observable<T>& stream, Source<R> taskSource, R result) {
        return TakeUntil(stream, taskSource).Subscribe([taskSource, result](const T&) { taskSource.TrySetResult(result); });
    }

    // Completes the task with the element.
    template <class T>
        requires(!std::is_void_v<T>)
    static DisposablePtr Subscribe(const Observable<T>& stream, Source<T> taskSource) {
        return TakeUntil(stream, taskSource).Subscribe([taskSource](const T& value) { taskSource.TrySetResult(value); });
    }

    // Calls the action with the element, then completes the task.
    template <class T, class Action>
        requires std::is_invocable_r_v<void, Action, const T&>
    static DisposablePtr Subscribe(const Observable<T>& stream, Source<> taskSource, Action action) {
        return TakeUntil(stream, taskSource).Subscribe([taskSource, action](const T& value) {
            if (taskSource.IsCompleted()) return;
            action(value);
            taskSource.TrySetResult();
        });
    }

    // Completes the task with the function's result for the element.
    template <class T, class R, class Function>
        requires(!std::is_void_v<R> && std::is_invocable_r_v<R, Function, const T&>)
    static DisposablePtr Subscribe(const Observable<T>& stream, Source<R> taskSource, Function function) {
        return TakeUntil(stream, taskSource).Subscribe([taskSource, function](const T& value) {
            if (taskSource.IsCompleted()) return;
            taskSource.TrySetResult(function(value));
        });
    }

    // Fails the task with `error`.
    template <class T>
    static DisposablePtr SubscribeAndThrow(const Observable<T>& stream, Source<> taskSource, std::exception_ptr error) {
        return TakeUntil(stream, taskSource).Subscribe([taskSource, error](const T&) { taskSource.TrySetException(error); });
    }

    // Calls the action with the element, then fails the task with `error`.
    template <class T, class Action>
    static DisposablePtr SubscribeAndThrow(const Observable<T>& stream, Source<> taskSource, std::exception_ptr error,
                                           Action action) {
        return TakeUntil(stream, taskSource).Subscribe([taskSource, error, action](const T& value) {
            if (taskSource.IsCompleted()) return;
            action(value);
            taskSource.TrySetException(error);
        });
    }

    // The shorthand of every signal subject.
    static void OnNext(const Platform::Reactive::Subject<Unit>& subject) { subject.OnNext(Unit{}); }

    // 0 on the first fixed step, then the elapsed fraction of `dueTimeSeconds` on each fixed step,
    // clamped to [0, 1]; completes after emitting 1.
    static Observable<float> LerpTimer(double dueTimeSeconds);
    // Runs LerpTimer, handing each value to `onValue`, and completes with it; a cancelled token
    // fails the wait with OperationCanceledException and stops the timer.
    static Platform::Async::Task<> RunLerpTimer(double dueTimeSeconds, Platform::Async::CancellationToken token,
                                                std::function<void(float)> onValue);
};

}  // namespace Orvik
