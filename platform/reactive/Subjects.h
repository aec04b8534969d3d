#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/reactive/Observable.h"

// Subjects are handles: copies share one subject, as references to one object would. Each is also the
// stream of what it publishes (it derives from Observable<T>). Subscribers are notified in the order they
// subscribed, from a snapshot, so subscribing or disposing inside a notification is safe: a newcomer
// misses the element being published, a disposed subscriber gets nothing more. A publishing call keeps
// the subject alive even if a handler drops the last handle to it.

namespace Platform::Reactive {
namespace Detail {

template <class T>
class ObserverList {
public:
    uint64_t Add(ObserverPtr<T> observer) {
        entries_.emplace_back(++lastId_, std::move(observer));
        return lastId_;
    }
    void Remove(uint64_t id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first == id) {
                entries_.erase(it);
                return;
            }
        }
    }
    std::vector<ObserverPtr<T>> Snapshot() const {
        std::vector<ObserverPtr<T>> out;
        out.reserve(entries_.size());
        for (const auto& entry : entries_) out.push_back(entry.second);
        return out;
    }
    std::vector<ObserverPtr<T>> TakeAll() {
        auto out = Snapshot();
        entries_.clear();
        return out;
    }
    bool Empty() const { return entries_.empty(); }

private:
    std::vector<std::pair<uint64_t, ObserverPtr<T>>> entries_;
    uint64_t lastId_ = 0;
};

// What a subject's subscription returns: it removes the observer, without keeping the subject alive.
template <class Core>
DisposablePtr Unsubscriber(const std::shared_ptr<Core>& core, uint64_t id) {
    return Disposable::Create([weak = std::weak_ptr<Core>(core), id] {
        if (auto c = weak.lock()) c->observers.Remove(id);
    });
}

// Gives every observer the terminal notice, even when one throws (a subscriber without an error
// handler rethrows the failure); the first exception is rethrown once all have heard.
template <class T, class Notify>
void NotifyEnd(std::vector<ObserverPtr<T>> observers, Notify notify) {
    std::exception_ptr first;
    for (auto& observer : observers) {
        try {
            notify(observer);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

// Shared by the subjects: the subscriber list and the terminal state.
template <class T>
class SubjectCoreBase : public IObserver<T> {
public:
    void OnError(std::exception_ptr failure) override {
        if (stopped) return;
        stopped = true;
        error = failure;
        NotifyEnd(observers.TakeAll(), [&](const ObserverPtr<T>& observer) { observer->OnError(failure); });
    }
    void OnCompleted() override {
        if (stopped) return;
        stopped = true;
        NotifyEnd(observers.TakeAll(), [](const ObserverPtr<T>& observer) { observer->OnCompleted(); });
    }
    // Gives a late subscriber the terminal notice; false while the subject is live.
    bool NotifyTerminal(const ObserverPtr<T>& observer) const {
        if (!stopped) return false;
        if (error)
            observer->OnError(error);
        else
            observer->OnCompleted();
        return true;
    }
    void Publish(const T& value) {
        for (auto& observer : observers.Snapshot()) observer->OnNext(value);
    }

    ObserverList<T> observers;
    bool stopped = false;
    std::exception_ptr error;
};

template <class T>
class SubjectCore final : public SubjectCoreBase<T>, public std::enable_shared_from_this<SubjectCore<T>> {
public:
    void OnNext(const T& value) override {
        if (!this->stopped) this->Publish(value);
    }
    DisposablePtr Subscribe(const ObserverPtr<T>& observer) {
        if (this->NotifyTerminal(observer)) return nullptr;
        return Unsubscriber(this->shared_from_this(), this->observers.Add(observer));
    }
};

template <class T>
class BehaviorSubjectCore final : public SubjectCoreBase<T>,
                                  public std::enable_shared_from_this<BehaviorSubjectCore<T>> {
public:
    explicit BehaviorSubjectCore(T initial) : value(std::move(initial)) {}
    void OnNext(const T& next) override {
        if (this->stopped) return;
        value = next;
        this->Publish(next);
    }
    DisposablePtr Subscribe(const ObserverPtr<T>& observer) {
        if (this->NotifyTerminal(observer)) return nullptr;
        // Listed first, so a change made while the current value is handed over reaches it as well.
        auto unsubscribe = Unsubscriber(this->shared_from_this(), this->observers.Add(observer));
        T current = value;
        observer->OnNext(current);
        return unsubscribe;
    }
    T value;
};

template <class T>
class ReplaySubjectCore final : public SubjectCoreBase<T>, public std::enable_shared_from_this<ReplaySubjectCore<T>> {
public:
    explicit ReplaySubjectCore(size_t capacity) : capacity(capacity) {}
    void OnNext(const T& value) override {
        if (this->stopped) return;
        if (capacity > 0) {
            buffer.emplace_back(++lastSequence, value);
            while (buffer.size() > capacity) buffer.pop_front();
        }
        this->Publish(value);
    }
    DisposablePtr Subscribe(const ObserverPtr<T>& observer) {
        // Replays by sequence number until caught up, so elements published by the subscriber's own
        // handler during the replay arrive in order; only then does it join the list.
        // Sequence numbers are contiguous, so an element's place in the buffer follows from its number.
        uint64_t sent = 0;
        while (!buffer.empty() && sent < lastSequence) {
            uint64_t first = buffer.front().first;
            uint64_t next = sent + 1 > first ? sent + 1 : first;
            T value = buffer[static_cast<size_t>(next - first)].second;
            sent = next;
            observer->OnNext(value);
        }
        if (this->NotifyTerminal(observer)) return nullptr;
        return Unsubscriber(this->shared_from_this(), this->observers.Add(observer));
    }

    size_t capacity;
    std::deque<std::pair<uint64_t, T>> buffer;
    uint64_t lastSequence = 0;
};

template <class T>
class AsyncSubjectCore final : public SubjectCoreBase<T>, public std::enable_shared_from_this<AsyncSubjectCore<T>> {
public:
    void OnNext(const T& value) override {
        if (!this->stopped) last = value;
    }
    void OnCompleted() override {
        if (this->stopped) return;
        this->stopped = true;
        auto value = last;
        NotifyEnd(this->observers.TakeAll(), [&](const ObserverPtr<T>& observer) { Deliver(observer, value); });
    }
    DisposablePtr Subscribe(const ObserverPtr<T>& observer) {
        if (this->stopped) {
            if (this->error)
                observer->OnError(this->error);
            else
                Deliver(observer, last);
            return nullptr;
        }
        return Unsubscriber(this->shared_from_this(), this->observers.Add(observer));
    }
    std::optional<T> last;

private:
    static void Deliver(const ObserverPtr<T>& observer, const std::optional<T>& value) {
        if (value) observer->OnNext(*value);
        observer->OnCompleted();
    }
};

template <class Core>
auto SubscribeTo(const std::shared_ptr<Core>& core) {
    return [core](const auto& observer) { return core->Subscribe(observer); };
}

}  // namespace Detail

namespace Detail {

// What every subject handle offers over its shared core. Each call holds the core for its
// duration, since an observer may drop the last handle while being notified.
template <class T, class Core>
class SubjectHandle : public Observable<T> {
public:
    void OnNext(const T& value) const { std::shared_ptr core = core_; core->OnNext(value); }
    void OnError(std::exception_ptr error) const { std::shared_ptr core = core_; core->OnError(error); }
    void OnCompleted() const { std::shared_ptr core = core_; core->OnCompleted(); }
    bool HasObservers() const { return !core_->observers.Empty(); }
    // For subscribing this subject to another stream.
    ObserverPtr<T> AsObserver() const { return core_; }

protected:
    explicit SubjectHandle(std::shared_ptr<Core> core) : Observable<T>(SubscribeTo(core)), core_(std::move(core)) {}
    std::shared_ptr<Core> core_;
};

}  // namespace Detail

// Publishes to its current subscribers only.
template <class T>
class Subject : public Detail::SubjectHandle<T, Detail::SubjectCore<T>> {
public:
    Subject() : Detail::SubjectHandle<T, Detail::SubjectCore<T>>(std::make_shared<Detail::SubjectCore<T>>()) {}
};

// Holds a current value and hands it to every new subscriber first.
template <class T>
class BehaviorSubject : public Detail::SubjectHandle<T, Detail::BehaviorSubjectCore<T>> {
public:
    explicit BehaviorSubject(T initial)
        : Detail::SubjectHandle<T, Detail::BehaviorSubjectCore<T>>(
              std::make_shared<Detail::BehaviorSubjectCore<T>>(std::move(initial))) {}

    const T& Value() const { return this->core_->value; }
};

// Keeps what it published (all of it, or the last `bufferSize` elements) and replays it to every new
// subscriber, followed by the terminal notice once there is one.
template <class T>
class ReplaySubject : public Detail::SubjectHandle<T, Detail::ReplaySubjectCore<T>> {
public:
    ReplaySubject() : ReplaySubject(std::numeric_limits<size_t>::max()) {}
    explicit ReplaySubject(size_t bufferSize)
        : Detail::SubjectHandle<T, Detail::ReplaySubjectCore<T>>(std::make_shared<Detail::ReplaySubjectCore<T>>(bufferSize)) {}
};

// Publishes only its last element, when it completes; later subscribers get the same.
template <class T>
class AsyncSubject : public Detail::SubjectHandle<T, Detail::AsyncSubjectCore<T>> {
public:
    AsyncSubject() : Detail::SubjectHandle<T, Detail::AsyncSubjectCore<T>>(std::make_shared<Detail::AsyncSubjectCore<T>>()) {}
};

}  // namespace Platform::Reactive
