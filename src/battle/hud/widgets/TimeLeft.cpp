/*
 * Drives a gauge from a countdown: Show fills it and starts the animations, the frame update
 * drains it, and End empties it and pauses the tween, whether called from outside or by the update
 * at zero.
 */
#include "src/battle/hud/widgets/TimeLeft.h"

#include "platform/core/Time.h"

namespace Orvik::Battle {

void TimeLeft::RemapReferences(const Platform::Core::CloneMap& map) {
    animationPlayer = map.Map(animationPlayer.get());
    tweenAnimation = map.Map(tweenAnimation.get());
    gaugeBar = map.Map(gaugeBar.get());
}

void TimeLeft::Show() {
    if (auto* animation = animationPlayer.get()) animation->Play("In");
    if (auto* tween = tweenAnimation.get()) tween->DORestart();
    isActive = true;
    timeElapsed = REST_SEC;
    // The fill is this ratio times the seconds left: 30 seconds left give 30 / 60 = 0.5.
    ratio = 1.0f / REST_SEC;
    SetGauge();
}

void TimeLeft::End() {
    isActive = false;
    // Zeroed before the gauge is set, so the last frame's overshoot below zero never reaches the
    // image.
    timeElapsed = 0.0f;
    SetGauge();
    if (auto* tween = tweenAnimation.get()) tween->DOPause();
}

void TimeLeft::SetGauge() {
    if (auto* image = gaugeBar.get()) image->SetFillAmount(ratio * timeElapsed);
}

void TimeLeft::Update() {
    if (!isActive) return;
    timeElapsed -= Platform::Core::Time::deltaTime();
    if (timeElapsed <= 0.0f) {
        End();
        return;
    }
    SetGauge();
}

}  // namespace Orvik::Battle
