#pragma once
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/reactive/Subjects.h"

namespace Platform::Reactive {
namespace Detail {

template <class T>
class ReactivePropertyCore final : public std::enable_shared_from_this<ReactivePropertyCore<T>> {
public:
    explicit ReactivePropertyCore(T initial) : value(std::move(initial)) {}

    // A handler that sets the value again starts a newer publication, which reaches everyone; this
    // one stops there, so no later subscriber ends on a stale value.
    void Publish() {
        uint64_t mine = ++publication;
        T current = value;
        for (auto& observer : observers.Snapshot()) {
            if (publication != mine) return;
            observer->OnNext(current);
        }
    }
    DisposablePtr Subscribe(const ObserverPtr<T>& observer) {
        // Listed first, so a change made while the current value is handed over reaches it as well.
        auto unsubscribe = Unsubscriber(this->shared_from_this(), observers.Add(observer));
        T current = value;
        observer->OnNext(current);
        return unsubscribe;
    }

    T value;
    ObserverList<T> observers;
    uint64_t publication = 0;
};

}  // namespace Detail

template <class T>
class ReadOnlyReactiveProperty;

// A value that publishes its changes. A new subscriber first gets the current value; setting an equal
// value (operator==) publishes nothing. Copies share one property.
template <class T>
class ReactiveProperty : public Observable<T> {
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial)
        : ReactiveProperty(std::make_shared<Detail::ReactivePropertyCore<T>>(std::move(initial))) {}

    const T& Value() const { return core_->value; }
    void SetValue(const T& value) const {
        if (core_->value == value) return;
        SetValueAndForceNotify(value);
    }
    // Publishes even when the value did not change.
    void SetValueAndForceNotify(const T& value) const {
        std::shared_ptr core = core_;  // a handler may drop the last handle to this property
        core->value = value;
        core->Publish();
    }

private:
    friend class ReadOnlyReactiveProperty<T>;
    explicit ReactiveProperty(std::shared_ptr<Detail::ReactivePropertyCore<T>> core)
        : Observable<T>(Detail::SubscribeTo(core)), core_(std::move(core)) {}
    std::shared_ptr<Detail::ReactivePropertyCore<T>> core_;
};

// A view of a ReactiveProperty that can be read and subscribed to but not set.
template <class T>
class ReadOnlyReactiveProperty : public Observable<T> {
public:
    ReadOnlyReactiveProperty(const ReactiveProperty<T>& property)  // NOLINT: a view converts implicitly
        : Observable<T>(property), core_(property.core_) {}

    const T& Value() const { return core_->value; }

private:
    std::shared_ptr<Detail::ReactivePropertyCore<T>> core_;
};

}  // namespace Platform::Reactive
