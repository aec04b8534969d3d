#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Pair.h"
#include "platform/reactive/Unit.h"

namespace Platform::Reactive {

template <class T>
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void OnNext(const T& value) = 0;
    virtual void OnError(std::exception_ptr error) = 0;
    virtual void OnCompleted() = 0;
};

template <class T>
using ObserverPtr = std::shared_ptr<IObserver<T>>;

template <class T>
class Observable;

namespace Detail {

template <class X>
struct IsObservable : std::false_type {};
template <class U>
struct IsObservable<Observable<U>> : std::true_type {};
template <class X>
concept ObservableType = IsObservable<X>::value;

template <class T, class F>
using SelectResult = std::decay_t<std::invoke_result_t<F&, const T&>>;

template <class T, class N, class E, class C>
class LambdaObserver final : public IObserver<T> {
public:
    LambdaObserver(N onNext, E onError, C onCompleted)
        : onNext_(std::move(onNext)), onError_(std::move(onError)), onCompleted_(std::move(onCompleted)) {}
    void OnNext(const T& value) override { onNext_(value); }
    void OnError(std::exception_ptr error) override { onError_(error); }
    void OnCompleted() override { onCompleted_(); }

private:
    N onNext_;
    E onError_;
    C onCompleted_;
};

template <class T, class N, class E, class C>
ObserverPtr<T> MakeObserver(N onNext, E onError, C onCompleted) {
    return std::make_shared<LambdaObserver<T, N, E, C>>(std::move(onNext), std::move(onError), std::move(onCompleted));
}

// One subscription. The source holds it (as the observer it was given) for as long as it may notify;
// it enforces the stream grammar (nothing after a terminal notice or a Dispose) and, once it ends,
// disposes what the source returned. Callers get a Handle, which refers to it weakly, so a subscription
// nobody disposes lives exactly as long as its source.
class SinkBase : public std::enable_shared_from_this<SinkBase> {
public:
    virtual ~SinkBase();
    SinkBase() = default;
    SinkBase(const SinkBase&) = delete;
    SinkBase& operator=(const SinkBase&) = delete;

    void SetUpstream(DisposablePtr upstream);
    void Dispose();
    DisposablePtr Handle();
    bool Ended() const { return ended_; }

protected:
    // Marks the subscription ended and disposes the upstream; false when it had already ended.
    bool End();
    virtual std::shared_ptr<void> TakeDownstream() = 0;

private:
    DisposablePtr upstream_;
    bool ended_ = false;
};

template <class T>
class Sink final : public SinkBase, public IObserver<T> {
public:
    explicit Sink(ObserverPtr<T> downstream) : downstream_(std::move(downstream)) {}

    void OnNext(const T& value) override {
        // A local reference: the observer may dispose this subscription while it runs.
        if (auto d = downstream_) d->OnNext(value);
    }
    void OnError(std::exception_ptr error) override {
        auto d = std::exchange(downstream_, nullptr);
        if (!d || !End()) return;
        d->OnError(error);
    }
    void OnCompleted() override {
        auto d = std::exchange(downstream_, nullptr);
        if (!d || !End()) return;
        d->OnCompleted();
    }

protected:
    std::shared_ptr<void> TakeDownstream() override { return std::exchange(downstream_, nullptr); }

private:
    ObserverPtr<T> downstream_;
};

inline auto ForwardError(const auto& down) {
    return [down](std::exception_ptr error) { down->OnError(error); };
}
inline auto ForwardCompleted(const auto& down) {
    return [down] { down->OnCompleted(); };
}

}  // namespace Detail

// A stream: a cheap value wrapping how to subscribe to it. Streams are synchronous and run on the
// main thread; a subject notifies its subscribers inside its OnNext call.
template <class T>
class Observable {
public:
    using ValueType = T;
    using SubscribeFunction = std::function<DisposablePtr(const ObserverPtr<T>&)>;
    using OnNextFunction = std::function<void(const T&)>;
    using OnErrorFunction = std::function<void(std::exception_ptr)>;
    using OnCompletedFunction = std::function<void()>;

    // A stream that never notifies.
    Observable() = default;
    explicit Observable(SubscribeFunction subscribe)
        : subscribe_(std::make_shared<const SubscribeFunction>(std::move(subscribe))) {}

    DisposablePtr Subscribe(ObserverPtr<T> observer) const {
        auto sink = std::make_shared<Detail::Sink<T>>(std::move(observer));
        if (subscribe_) sink->SetUpstream((*subscribe_)(sink));
        return sink->Handle();
    }
    // Without an error handler a failure is rethrown to whoever raised it.
    DisposablePtr Subscribe(OnNextFunction onNext) const { return Subscribe(std::move(onNext), nullptr, nullptr); }
    DisposablePtr Subscribe(OnNextFunction onNext, OnErrorFunction onError) const {
        return Subscribe(std::move(onNext), std::move(onError), nullptr);
    }
    DisposablePtr Subscribe(OnNextFunction onNext, OnErrorFunction onError, OnCompletedFunction onCompleted) const {
        return Subscribe(Detail::MakeObserver<T>(
            [onNext = std::move(onNext)](const T& value) {
                if (onNext) onNext(value);
            },
            [onError = std::move(onError)](std::exception_ptr error) {
                if (!onError) std::rethrow_exception(error);
                onError(error);
            },
            [onCompleted = std::move(onCompleted)] {
                if (onCompleted) onCompleted();
            }));
    }

    // `subscribe` gets the observer and returns what ends its subscription (null for nothing).
    static Observable Create(SubscribeFunction subscribe) { return Observable(std::move(subscribe)); }
    static Observable Return(T value) {
        return Observable([value = std::move(value)](const ObserverPtr<T>& observer) {
            observer->OnNext(value);
            observer->OnCompleted();
            return Disposable::Empty();
        });
    }
    static Observable Empty() {
        return Observable([](const ObserverPtr<T>& observer) {
            observer->OnCompleted();
            return Disposable::Empty();
        });
    }
    static Observable Never() { return Observable(); }
    static Observable Throw(std::exception_ptr error) {
        return Observable([error](const ObserverPtr<T>& observer) {
            observer->OnError(error);
            return Disposable::Empty();
        });
    }
    template <class E>
    static Observable Throw(const E& error) {
        return Throw(std::make_exception_ptr(error));
    }

    // This stream without whatever else its object is (a subject's OnNext, for one).
    Observable AsObservable() const { return *this; }

    // Operators, defined in Operators.h.
    template <class P>
    Observable Where(P predicate) const;
    template <class F>
    Observable<Detail::SelectResult<T, F>> Select(F selector) const;
    // The first element, then completion; fails with EmptySequenceException when the source ends empty.
    Observable First() const;
    Observable Take(int count) const;
    Observable Skip(int count) const;
    // Completes as soon as `other` produces an element.
    template <class U>
    Observable TakeUntil(const Observable<U>& other) const;
    Observable DistinctUntilChanged() const;
    // (previous, current) for every element after the first.
    Observable<Pair<T>> Pairwise() const;
    Observable Merge(const Observable& other) const;
    // On a stream of streams: follows the latest inner stream, disposing the one before.
    template <class Self = T>
        requires Detail::ObservableType<Self>
    Observable<typename Self::ValueType> Switch() const;
    Observable StartWith(T value) const;
    Observable Do(OnNextFunction onNext, OnErrorFunction onError = nullptr,
                  OnCompletedFunction onCompleted = nullptr) const;
    // Passes an element once `dueTimeSeconds` of game time went by without a newer one.
    Observable Throttle(double dueTimeSeconds) const;
    Observable<Unit> AsUnitObservable() const;
    // The next element as a task: cancelled when the stream completes without one or `token` is
    // cancelled, failed by the stream's error. Only the subscription holds what completes it, so a
    // stream dropped without a word frees the flows waiting for it.
    Platform::Async::Task<T> FirstAsTask(Platform::Async::CancellationToken token = {}) const;

private:
    std::shared_ptr<const SubscribeFunction> subscribe_;
};

}  // namespace Platform::Reactive

#include "platform/reactive/Operators.h"
