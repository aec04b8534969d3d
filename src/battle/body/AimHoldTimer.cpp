/*
 * Ties a countdown to the aim pose: a value of 0 disables the aim IK, and a focus event re-arms
 * the hold.
 */
#include "src/battle/body/AimHoldTimer.h"

#include <algorithm>

#include "src/battle/body/ICharacterAnimationController.h"

namespace Orvik::Battle {

void AimHoldTimer::Wire(Platform::Reactive::CompositeDisposable& subscriptions,
                        Platform::Reactive::Observable<Platform::Reactive::Unit> onFocus, ControllerOf controller) {
    subscriptions.Add(timer.Subscribe([controller](float seconds) {
        if (seconds > 0.0f) return;
        if (auto* active = controller()) active->DisableAimIK();
    }));
    // The handler captures this, so the timer object must outlive the subscription.
    subscriptions.Add(onFocus.Subscribe([this, controller](Platform::Reactive::Unit) {
        if (controller()) Hold();
    }));
}

// Clamped, so 0.02 left minus a 0.1 frame gives exactly 0.
void AimHoldTimer::CountDown(float deltaTime) { timer.SetValue(std::max(timer.Value() - deltaTime, 0.0f)); }

}  // namespace Orvik::Battle
