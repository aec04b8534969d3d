#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenEvent.h"

namespace Platform::Tween {

// Animates a progress from 0 to 1 over `duration` seconds, advanced by its Update on game time (or
// unscaled time). It animates nothing itself: the owner sets `onUpdate`, which gets the eased value
// whenever the progress moves, and drives alpha, position or scale from it.
class TweenAnimation : public Platform::Core::Behaviour {
public:
    TweenAnimation() = default;
    // A copy takes the settings only, at its start: the hook and the listeners point into the
    // original's objects.
    TweenAnimation(const TweenAnimation& other);

    float duration = 1.0f;
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;
    std::function<void(float eased)> onUpdate;
    // Called when the tween takes its start and end values afresh from its target (created again,
    // or restarted from here); bindings read the target's current values in it.
    std::function<void()> onCapture;

    // Fired when the progress reaches the end playing forward, or on DOComplete.
    TweenEvent onComplete;
    // Fired when the progress reaches the start playing backwards (at once when it is there already),
    // or on DORewind.
    TweenEvent onRewind;

    // Plays towards the end from where it is; nothing happens at the end.
    void DOPlayForward();
    // Plays towards the start from where it is.
    void DOPlayBackwards();
    // Back to the start, then plays forward; `fromHere` takes the start and end values afresh first.
    void DORestart(bool fromHere = false);
    void DOPause();
    // Jumps to the end and stops; fires onComplete unless it was there already.
    void DOComplete();
    // Jumps to the start and stops; fires onRewind unless it was there already.
    void DORewind();

    // Stops the tween where it is without completing it; it plays again only once created anew.
    void DOKill();
    // Makes the tween again: at its start with fresh values, ready and not playing.
    void CreateTween();
    bool IsKilled() const { return killed_; }
    // Kills every tween whose target is `go`: the code-made ones and those of its tween components.
    static void KillTweensOf(Platform::Core::GameObject* go);

    bool IsPlaying() const { return playing_; }
    // Linear progress, 0 at the start and 1 at the end.
    float Progress() const { return static_cast<float>(progress_); }

protected:
    void Update() override;

private:
    void Apply();

    double progress_ = 0;
    bool playing_ = false;
    bool forward_ = true;
    bool killed_ = false;
};

}  // namespace Platform::Tween
