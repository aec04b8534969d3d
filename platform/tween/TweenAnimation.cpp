/*
 * Keeps a linear progress that Update moves by each frame's share of the duration and that Apply
 * hands, eased, to the onUpdate hook. Playing, pausing and killing work through flags that Update
 * obeys, while restarting, completing and rewinding also write the progress and apply it at once.
 * Events are invoked last, when progress and flags are settled, so a listener may start the tween
 * again.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/core/Time.h"
#include "platform/tween/Tweener.h"

namespace Platform::Tween {
namespace {
// Summed frame deltas do not land exactly on the end (30 x 1/60 is not exactly 0.5).
constexpr double ProgressEpsilon = 1e-6;
}  // namespace

using Platform::Core::Time;

TweenAnimation::TweenAnimation(const TweenAnimation& other)
    : Behaviour(other), duration(other.duration), ease(other.ease), ignoreTimeScale(other.ignoreTimeScale) {}

void TweenAnimation::DOPlayForward() {
    if (killed_) return;
    forward_ = true;
    // At the end already, playing stays off, so Update does not fire onComplete a second time.
    playing_ = progress_ < 1.0;
}

void TweenAnimation::DOPlayBackwards() {
    if (killed_) return;
    forward_ = false;
    if (progress_ > 0.0) {
        playing_ = true;
        return;
    }
    playing_ = false;
    onRewind.Invoke();
}

void TweenAnimation::DORestart(bool fromHere) {
    if (killed_) return;
    // Capturing must come before the reset: Apply below writes the start value, and the hook would
    // then read that instead of the target's current one.
    if (fromHere && onCapture) onCapture();
    progress_ = 0;
    Apply();
    forward_ = true;
    playing_ = true;
}

void TweenAnimation::DOPause() { playing_ = false; }

void TweenAnimation::DOKill() {
    playing_ = false;
    killed_ = true;
}

void TweenAnimation::CreateTween() {
    killed_ = false;
    playing_ = false;
    forward_ = true;
    progress_ = 0;
    if (onCapture) onCapture();
}

void TweenAnimation::KillTweensOf(Platform::Core::GameObject* go) {
    if (!go) return;
    DOTween::Kill(go);
    for (auto* tween : go->GetComponents<TweenAnimation>()) tween->DOKill();
}

void TweenAnimation::DOComplete() {
    bool moved = progress_ < 1.0;
    progress_ = 1;
    playing_ = false;
    Apply();
    if (moved) onComplete.Invoke();
}

void TweenAnimation::DORewind() {
    bool moved = progress_ > 0.0;
    progress_ = 0;
    playing_ = false;
    Apply();
    if (moved) onRewind.Invoke();
}

void TweenAnimation::Update() {
    if (!playing_) return;
    double delta = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // With a duration of 0.5 a delta of 0.1 moves the progress by 0.2; a duration of 0 or less
    // finishes in one step.
    double step = duration > 0 ? delta / duration : 1.0;
    progress_ += forward_ ? step : -step;
    if (forward_ && progress_ >= 1.0 - ProgressEpsilon) {
        progress_ = 1;
        playing_ = false;
        Apply();
        onComplete.Invoke();
    } else if (!forward_ && progress_ <= ProgressEpsilon) {
        progress_ = 0;
        playing_ = false;
        Apply();
        onRewind.Invoke();
    } else {
        Apply();
    }
}

void TweenAnimation::Apply() {
    if (onUpdate) onUpdate(Evaluate(ease, static_cast<float>(progress_)));
}

}  // namespace Platform::Tween
