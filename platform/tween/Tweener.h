#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Ease.h"

namespace Platform::Tween {

// A tween made in code: it moves one float from the value it has when the tween is made to an end
// value over a duration, advanced at the Update timing of each later frame on game time (or
// unscaled time), writing through a setter. It plays at once and is gone once it completes or is
// killed. A target (any object's address) lets the tweens of an object be killed together.
class Tweener : public std::enable_shared_from_this<Tweener> {
public:
    using Getter = std::function<float()>;

    // Needs a running engine. The setter returning false means its target is gone: the tween is
    // killed without completing.
    static std::shared_ptr<Tweener> To(Getter getter, std::function<bool(float)> setter, float endValue, float duration);

    Tweener& SetTarget(const void* target);
    Tweener& SetEase(Ease ease);
    Tweener& SetUpdate(bool ignoreTimeScale);
    Tweener& OnComplete(std::function<void()> callback);

    const void* target() const { return target_; }
    float startValue() const { return start_; }
    float endValue() const { return end_; }
    float duration() const { return duration_; }
    // False once completed or killed.
    bool IsActive() const { return active_; }
    float Elapsed() const { return static_cast<float>(elapsed_); }

    // With `complete` the value jumps to the end and the completion callback runs first.
    void Kill(bool complete = false);

    // --- for the runner ---
    void Advance(double gameDelta, double unscaledDelta);

    Tweener(Getter getter, std::function<bool(float)> setter, float endValue, float duration);

private:
    void Apply(float t);

    std::function<bool(float)> setter_;
    float start_;
    float end_;
    float duration_;
    Ease ease_ = Ease::OutQuad;
    bool ignoreTimeScale_ = false;
    const void* target_ = nullptr;
    std::function<void()> onComplete_;
    double elapsed_ = 0;
    bool active_ = true;
};

// The running code-made tweens of the current engine.
class DOTween {
public:
    // Kills every active tween of that target; the number killed.
    static int Kill(const void* target, bool complete = false);
    static std::vector<std::shared_ptr<Tweener>> TweensByTarget(const void* target);
    static int TotalActiveTweens();
};

}  // namespace Platform::Tween
