#pragma once
#include <functional>

#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Unit.h"

namespace Orvik::Battle {

class ICharacterAnimationController;

// How long a walking body keeps its aim pose after the character last focused: each focus sets
// it to HoldSeconds, it counts down each frame, and at 0 the controller drops the aim pose.
class AimHoldTimer {
public:
    static constexpr float HoldSeconds = 5.0f;
    using ControllerOf = std::function<ICharacterAnimationController*()>;

    // `controller` gives the controller of the moment, none while there is none: then neither the
    // drop nor a re-arm by focus happens. The drop also runs at once for the timer's first value.
    void Wire(Platform::Reactive::CompositeDisposable& subscriptions,
              Platform::Reactive::Observable<Platform::Reactive::Unit> onFocus, ControllerOf controller);
    void CountDown(float deltaTime);
    void Hold() { timer.SetValue(HoldSeconds); }
    void Drop() { timer.SetValue(0.0f); }
    float Value() const { return timer.Value(); }

private:
    Platform::Reactive::ReactiveProperty<float> timer{0.0f};
};

}  // namespace Orvik::Battle
