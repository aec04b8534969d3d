#pragma once
#include <functional>

#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI {

// A control's UI event as a stream: each subscription adds a listener, which its disposal removes;
// a subscription made after the control is gone gets nothing. With `current` the subscriber first
// gets the control's present value.
template <class Owner, class T>
Platform::Reactive::Observable<T> EventAsObservable(Owner* owner, UIEvent<T> Owner::*event,
                                                    std::function<T(const Owner&)> current = nullptr) {
    using namespace Platform::Reactive;
    Platform::Core::Ref<Owner> self(owner);
    return Observable<T>::Create([self, event, current](const ObserverPtr<T>& observer) -> DisposablePtr {
        Owner* control = self.get();
        if (!control) return Disposable::Empty();
        int id = (control->*event).AddListener([observer](T value) { observer->OnNext(value); });
        if (current) observer->OnNext(current(*control));
        return Disposable::Create([self, event, id] {
            if (auto* c = self.get()) (c->*event).RemoveListener(id);
        });
    });
}

template <class Owner>
Platform::Reactive::Observable<Platform::Reactive::Unit> EventAsObservable(Owner* owner, UIEvent<> Owner::*event) {
    using namespace Platform::Reactive;
    Platform::Core::Ref<Owner> self(owner);
    return Observable<Unit>::Create([self, event](const ObserverPtr<Unit>& observer) -> DisposablePtr {
        Owner* control = self.get();
        if (!control) return Disposable::Empty();
        int id = (control->*event).AddListener([observer] { observer->OnNext(Unit{}); });
        return Disposable::Create([self, event, id] {
            if (auto* c = self.get()) (c->*event).RemoveListener(id);
        });
    });
}

}  // namespace Platform::UI
