#pragma once
#include "platform/reactive/Observable.h"
#include "platform/reactive/Operators.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Orvik::Utils {

// A value shown ahead of confirmation (hit points predicted locally before the host confirms them).
template <class T>
class GhostValue {
public:
    Platform::Reactive::ReactiveProperty<T> Value{T{}};
    Platform::Reactive::ReactiveProperty<T> ActualValue{T{}};

    // Later changes only: the current value is not replayed.
    Platform::Reactive::Observable<T> OnValueChanged() const { return Value.Skip(1); }
    Platform::Reactive::Observable<T> OnActualValueChanged() const { return ActualValue.Skip(1); }

    void SetActualValue(const T& v) {
        Value.SetValue(v);
        ActualValue.SetValue(v);
    }
    // Drops the prediction.
    void Rewind() { Value.SetValue(ActualValue.Value()); }
};

}  // namespace Orvik::Utils
