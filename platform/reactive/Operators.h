/*
 * Builds streams on top of other streams: an operator captures a copy of its source and returns an
 * Observable that does nothing until it is subscribed. On subscribing, it creates its counters and
 * flags, so two subscribers do not share them, then subscribes to the source with an observer that
 * forwards into `down`. `down` is the Sink made by Observable::Subscribe. It drops whatever
 * follows a terminal notice and disposes the returned upstream, so operators end a stream just by
 * notifying `down`. FirstAsTask leaves the stream world and turns one subscription into a task.
 */
#pragma once
// Operator definitions for Observable<T>; included by Observable.h.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/reactive/EmptySequenceException.h"
#include "platform/reactive/Observable.h"

namespace Platform::Reactive {

// Elements of every source as they come; completes when all have completed, fails on the first failure.
template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
    return Observable<T>([sources = std::move(sources)](const ObserverPtr<T>& down) -> DisposablePtr {
        // With no sources the countdown below would never run, and the stream would never
        // complete.
        if (sources.empty()) {
            down->OnCompleted();
            return nullptr;
        }
        // Set to the full count before the first Subscribe: a source may complete while the loop
        // is still running, and counting up as sources are added would then reach zero too early.
        // With three sources, only the third completion takes it from 1 to 0.
        auto remaining = std::make_shared<size_t>(sources.size());
        auto group = std::make_shared<CompositeDisposable>();
        for (const auto& source : sources) {
            group->Add(source.Subscribe(Detail::MakeObserver<T>(
                [down](const T& value) { down->OnNext(value); }, Detail::ForwardError(down), [down, remaining] {
                    if (--*remaining == 0) down->OnCompleted();
                })));
        }
        // If a source failed during the loop, `down` has already ended and SetUpstream disposes
        // this group as soon as it is returned.
        return group;
    });
}

template <class T>
template <class P>
Observable<T> Observable<T>::Where(P predicate) const {
    // A copy, because the returned stream may outlive this object. It only shares the subscribe
    // function.
    auto source = *this;
    return Observable<T>([source, predicate](const ObserverPtr<T>& down) {
        return source.Subscribe(Detail::MakeObserver<T>(
            [down, predicate](const T& value) mutable {
                // Only the predicate runs inside the try. An exception thrown further down by
                // OnNext is not the predicate's failure, so it travels up to whoever raised the
                // element instead of becoming an OnError.
                bool pass = false;
                try {
                    pass = predicate(value);
                } catch (...) {
                    down->OnError(std::current_exception());
                    return;
                }
                if (pass) down->OnNext(value);
            },
            Detail::ForwardError(down), Detail::ForwardCompleted(down)));
    });
}

template <class T>
template <class F>
Observable<Detail::SelectResult<T, F>> Observable<T>::Select(F selector) const {
    using R = Detail::SelectResult<T, F>;
    auto source = *this;
    return Observable<R>([source, selector](const ObserverPtr<R>& down) {
        return source.Subscribe(Detail::MakeObserver<T>(
            [down, selector](const T& value) mutable {
                // The optional lets the result be built inside the try and sent outside it,
                // without requiring R to have a default constructor.
                std::optional<R> result;
                try {
                    result.emplace(selector(value));
                } catch (...) {
                    down->OnError(std::current_exception());
                    return;
                }
                down->OnNext(*result);
            },
            Detail::ForwardError(down), Detail::ForwardCompleted(down)));
    });
}

template <class T>
Observable<T> Observable<T>::First() const {
    auto source = *this;
    return Observable<T>([source](const ObserverPtr<T>& down) {
        // A source such as Return(5) still sends its own completion after the element. The
        // completion handler then calls OnError, but `down` has already completed and ignores it,
        // so the exception only gets through when no element came.
        return source.Subscribe(Detail::MakeObserver<T>(
            [down](const T& value) {
                down->OnNext(value);
                down->OnCompleted();
            },
            Detail::ForwardError(down),
            [down] { down->OnError(std::make_exception_ptr(EmptySequenceException())); }));
    });
}

template <class T>
Observable<T> Observable<T>::Take(int count) const {
    // Completes at once and never subscribes to the source.
    if (count <= 0) return Empty();
    auto source = *this;
    return Observable<T>([source, count](const ObserverPtr<T>& down) {
        return source.Subscribe(Detail::MakeObserver<T>(
            [down, remaining = count](const T& value) mutable {
                // A source that notifies while being subscribed cannot be stopped yet, as its
                // handle has not been returned. With Take(2) over 5, 6, 7 sent that way, 6 brings
                // the counter to 0 and completes, and 7 stops here.
                if (remaining <= 0) return;
                down->OnNext(value);
                if (--remaining == 0) down->OnCompleted();
            },
            Detail::ForwardError(down), Detail::ForwardCompleted(down)));
    });
}

template <class T>
Observable<T> Observable<T>::Skip(int count) const {
    // Nothing to drop, so the stream is returned without a wrapper.
    if (count <= 0) return *this;
    auto source = *this;
    return Observable<T>([source, count](const ObserverPtr<T>& down) {
        return source.Subscribe(Detail::MakeObserver<T>(
            [down, remaining = count](const T& value) mutable {
                // With Skip(2) over 5, 6, 7, the first two elements lower the counter to 0 and 7
                // passes. A source that ends earlier just completes without elements.
                if (remaining > 0) {
                    --remaining;
                    return;
                }
                down->OnNext(value);
            },
            Detail::ForwardError(down), Detail::ForwardCompleted(down)));
    });
}

template <class T>
template <class U>
Observable<T> Observable<T>::TakeUntil(const Observable<U>& other) const {
    auto source = *this;
    return Observable<T>([source, other](const ObserverPtr<T>& down) -> DisposablePtr {
        auto group = std::make_shared<CompositeDisposable>();
        auto stopped = std::make_shared<bool>(false);
        // Subscribed before the source, so that a stop signal already available prevents any
        // element from getting out. If `other` completes without an element, that is ignored and
        // the source runs on.
        group->Add(other.Subscribe(Detail::MakeObserver<U>(
            [down, stopped](const U&) {
                *stopped = true;
                down->OnCompleted();
            },
            [down, stopped](std::exception_ptr error) {
                *stopped = true;
                down->OnError(error);
            },
            [] {})));
        // `other` may already have fired while subscribing; then the source is never subscribed.
        if (!*stopped) group->Add(source.Subscribe(down));
        return group;
    });
}

template <class T>
Observable<T> Observable<T>::DistinctUntilChanged() const {
    auto source = *this;
    return Observable<T>([source](const ObserverPtr<T>& down) {
        return source.Subscribe(Detail::MakeObserver<T>(
            [down, last = std::optional<T>()](const T& value) mutable {
                // Compares with the previous element only: 1, 1, 2, 1 gives 1, 2, 1. The first
                // element passes because `last` is still empty.
                if (last && *last == value) return;
                // Stored before notifying, so an element raised from inside OnNext is compared
                // with this one.
                last = value;
                down->OnNext(value);
            },
            Detail::ForwardError(down), Detail::ForwardCompleted(down)));
    });
}

template <class T>
Observable<Pair<T>> Observable<T>::Pairwise() const {
    auto source = *this;
    return Observable<Pair<T>>([source](const ObserverPtr<Pair<T>>& down) {
        return source.Subscribe(Detail::MakeObserver<T>(
            [down, previous = std::optional<T>()](const T& value) mutable {
                if (!previous) {
                    previous = value;
                    return;
                }
                // Built before `previous` is overwritten, and `previous` is updated before
                // notifying, so an element raised from inside OnNext pairs with this value. 1, 2,
                // 3 gives (1, 2) and (2, 3); a single element gives nothing.
                Pair<T> pair{*previous, value};
                previous = value;
                down->OnNext(pair);
            },
            Detail::ForwardError(down), Detail::ForwardCompleted(down)));
    });
}

template <class T>
Observable<T> Observable<T>::Merge(const Observable& other) const {
    // Qualified because inside the class a plain Merge would find this member instead of the free
    // function.
    return Reactive::Merge(std::vector<Observable<T>>{*this, other});
}

template <class T>
template <class Self>
    requires Detail::ObservableType<Self>
Observable<typename Self::ValueType> Observable<T>::Switch() const {
    using U = typename Self::ValueType;
    // Shared by the outer observer and the inner ones. The result completes only when the outer
    // stream has stopped and no inner stream is active, whichever happens last.
    struct State {
        std::shared_ptr<SerialDisposable> inner = std::make_shared<SerialDisposable>();
        uint64_t latest = 0;
        bool innerActive = false;
        bool outerStopped = false;
    };
    auto source = *this;
    return Observable<U>([source](const ObserverPtr<U>& down) -> DisposablePtr {
        auto state = std::make_shared<State>();
        auto outer = source.Subscribe(Detail::MakeObserver<Self>(
            [down, state](const Self& next) {
                // Inner callbacks remember this id and compare it with `latest`. Once a second
                // stream has arrived, a late notice from the first carries id 1 against 2 and is
                // dropped.
                uint64_t id = ++state->latest;
                // Set before subscribing: an inner stream may complete during Subscribe and clear
                // the flag. Setting it afterwards would leave it true for good, and the result
                // would never complete.
                state->innerActive = true;
                // The previous inner stream ends before the next one can notify.
                state->inner->SetDisposable(nullptr);
                auto subscription = next.Subscribe(Detail::MakeObserver<U>(
                    [down, state, id](const U& value) {
                        if (state->latest == id) down->OnNext(value);
                    },
                    [down, state, id](std::exception_ptr error) {
                        if (state->latest == id) down->OnError(error);
                    },
                    [down, state, id] {
                        // An outdated inner stream must not clear the flag that now belongs to its
                        // successor.
                        if (state->latest != id) return;
                        state->innerActive = false;
                        if (state->outerStopped) down->OnCompleted();
                    }));
                // A newer inner stream may have arrived while this one was being subscribed.
                if (state->latest == id)
                    state->inner->SetDisposable(subscription);
                else
                    subscription->Dispose();
            },
            Detail::ForwardError(down),
            [down, state] {
                // The outer stream's end leaves a running inner stream alone; that one's
                // completion then finishes the result.
                state->outerStopped = true;
                if (!state->innerActive) down->OnCompleted();
            }));
        auto group = std::make_shared<CompositeDisposable>();
        group->Add(outer);
        // Once disposed, the serial holder also disposes any inner subscription handed to it
        // later.
        group->Add(state->inner);
        return group;
    });
}

template <class T>
Observable<T> Observable<T>::StartWith(T value) const {
    auto source = *this;
    return Observable<T>([source, value](const ObserverPtr<T>& down) {
        // Sent before the source is subscribed, so it comes first even if the source notifies
        // during Subscribe.
        down->OnNext(value);
        return source.Subscribe(down);
    });
}

template <class T>
Observable<T> Observable<T>::Do(OnNextFunction onNext, OnErrorFunction onError, OnCompletedFunction onCompleted) const {
    auto source = *this;
    return Observable<T>([source, onNext, onError, onCompleted](const ObserverPtr<T>& down) {
        return source.Subscribe(Detail::MakeObserver<T>(
            [down, onNext](const T& value) {
                // The handler runs before the element is passed on. If it throws, the element is
                // withheld and the stream fails with that exception.
                try {
                    if (onNext) onNext(value);
                } catch (...) {
                    down->OnError(std::current_exception());
                    return;
                }
                down->OnNext(value);
            },
            [down, onError](std::exception_ptr error) {
                // An exception from the handler replaces the original error.
                try {
                    if (onError) onError(error);
                } catch (...) {
                    down->OnError(std::current_exception());
                    return;
                }
                down->OnError(error);
            },
            [down, onCompleted] {
                // A throwing handler turns the completion into a failure.
                try {
                    if (onCompleted) onCompleted();
                } catch (...) {
                    down->OnError(std::current_exception());
                    return;
                }
                down->OnCompleted();
            }));
    });
}

template <class T>
Observable<T> Observable<T>::Throttle(double dueTimeSeconds) const {
    // `polling` is true while an engine action is registered, which keeps it to one action per
    // subscription however many elements arrive.
    struct State {
        std::optional<T> pending;
        double due = 0;
        bool polling = false;
        bool disposed = false;
    };
    auto source = *this;
    return Observable<T>([source, dueTimeSeconds](const ObserverPtr<T>& down) -> DisposablePtr {
        using Platform::Core::Engine;
        using Platform::Core::PlayerLoopTiming;
        using Platform::Core::Time;
        auto state = std::make_shared<State>();
        auto subscription = source.Subscribe(Detail::MakeObserver<T>(
            [down, state, dueTimeSeconds](const T& value) {
                // A newer element replaces the waiting one and moves the deadline. With a due time
                // of 0.5, elements at 1.0 and 1.3 set it to 1.5, then 1.8, and only the second
                // goes out, at the first Update from 1.8 on.
                state->pending = value;
                state->due = Time::timeAsDouble() + dueTimeSeconds;
                // The action already running reads the new element and deadline from the state.
                if (state->polling) return;
                state->polling = true;
                Engine::Require().AddAction(PlayerLoopTiming::Update, [down, state] {
                    if (state->disposed || !state->pending) {
                        state->polling = false;
                        return false;
                    }
                    // The epsilon absorbs the rounding of summed frame deltas.
                    if (Time::timeAsDouble() + 1e-7 < state->due) return true;
                    // The state is cleared before notifying, because the observer may cause a new
                    // element from inside OnNext. That element must find `polling` false to
                    // register its own action, and must not be erased by a later reset.
                    T value = std::move(*state->pending);
                    state->pending.reset();
                    state->polling = false;
                    down->OnNext(value);
                    return false;
                });
            },
            [down, state](std::exception_ptr error) {
                // A failure drops the waiting element, and the polling action stops at its next
                // run.
                state->pending.reset();
                down->OnError(error);
            },
            [down, state] {
                // The element still waiting goes out before the completion.
                if (state->pending) {
                    T value = std::move(*state->pending);
                    state->pending.reset();
                    down->OnNext(value);
                }
                down->OnCompleted();
            }));
        auto group = std::make_shared<CompositeDisposable>();
        group->Add(subscription);
        // Weak: the state reaches the downstream, which holds this disposable.
        group->Add(Disposable::Create([weak = std::weak_ptr<State>(state)] {
            if (auto s = weak.lock()) {
                // Only marks the state; the action sees the flag at its next run and ends itself,
                // so nothing has to be removed from the engine.
                s->disposed = true;
                s->pending.reset();
            }
        }));
        return group;
    });
}

template <class T>
Observable<Unit> Observable<T>::AsUnitObservable() const {
    return Select([](const T&) { return Unit{}; });
}

namespace Detail {

// The one producer of a FirstAsTask: held only by the subscription, so a stream that goes away
// without a word frees the flows waiting for it. Its token registration goes with it.
template <class T>
struct FirstWait {
    FirstWait() = default;
    FirstWait(const FirstWait&) = delete;
    FirstWait& operator=(const FirstWait&) = delete;
    // Runs before the members are destroyed, so the token's callback is unregistered while
    // `completion` still exists.
    ~FirstWait() { registration.Dispose(); }

    Platform::Async::TaskCompletionSource<T> completion;
    Platform::Async::CancellationTokenRegistration registration;
};

}  // namespace Detail

template <class T>
Platform::Async::Task<T> Observable<T>::FirstAsTask(Platform::Async::CancellationToken token) const {
    // Already cancelled: the source is not subscribed at all, so subscribing has no side effects.
    if (token.IsCancellationRequested()) return Platform::Async::Task<T>::FromCanceled();
    auto wait = std::make_shared<Detail::FirstWait<T>>();
    auto task = wait->completion.GetTask();
    // After an element, Take(1) also completes, so TrySetCanceled is called right after
    // TrySetResult. This relies on the first outcome standing.
    auto subscription = Take(1).Subscribe([wait](const T& value) { wait->completion.TrySetResult(value); },
                                          [wait](std::exception_ptr error) { wait->completion.TrySetException(error); },
                                          // Ended without an element: nothing is coming.
                                          [wait] { wait->completion.TrySetCanceled(); });
    // A source that notified during Subscribe may already have finished the task, leaving nothing
    // to cancel. The subscription captured below is a handle that refers to its sink weakly, so
    // the token does not keep the stream's subscription alive.
    if (!task.IsCompleted() && token.CanBeCanceled()) {
        // Weak: the token may live in the awaiting flow, which must not own its producer.
        wait->registration = token.Register([weak = std::weak_ptr<Detail::FirstWait<T>>(wait), subscription] {
            // Locked before the Dispose, which releases the observer holding the wait. Otherwise
            // the wait could be destroyed before its task is cancelled.
            auto held = weak.lock();
            subscription->Dispose();
            if (held) held->completion.TrySetCanceled();
        });
    }
    return task;
}

}  // namespace Platform::Reactive
