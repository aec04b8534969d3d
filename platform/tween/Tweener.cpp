/*
 * Runs code-made tweens from one list per engine. Tweener::To builds a tween and Add lists it,
 * registering a single Update action the first time an engine is seen. That action advances a
 * snapshot of the list and then erases the inactive tweens. Completion, a kill or a setter
 * returning false only clears active_, and the next sweep does the removal. DOTween searches the
 * same list and treats it as empty when it belongs to an engine other than the current one.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/Time.h"

namespace Platform::Tween {
namespace {

// One list per engine, advanced by one action at the Update timing; dropped with the engine.
struct Runner {
    Platform::Core::Engine* engine = nullptr;
    int action = 0;
    std::vector<std::shared_ptr<Tweener>> tweens;
};

Runner& TheRunner() {
    static Platform::Core::EngineLocal<Runner> runnerPerEngine;
    auto& runner = runnerPerEngine.Get();
    // A static's initialiser runs once, so one shutdown listener is added however often this is
    // called.
    static bool listening = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] {
            runnerPerEngine.Get().tweens.clear();
            runnerPerEngine.Get().engine = nullptr;
            runnerPerEngine.Get().action = 0;
        });
        return true;
    }();
    (void)listening;
    return runner;
}

void Add(std::shared_ptr<Tweener> tween) {
    auto& runner = TheRunner();
    auto& engine = Platform::Core::Engine::Require();
    // A list made for another engine is dropped, and the action is registered anew on this one.
    if (runner.engine != &engine) {
        runner.tweens.clear();
        runner.engine = &engine;
        runner.action = engine.AddAction(Platform::Core::PlayerLoopTiming::Update, [] {
            auto& r = TheRunner();
            // Setters and callbacks may create tweens, which would grow the list during the loop;
            // the copy prevents that, and new tweens first advance on the next frame. IsActive is
            // asked per tween because an earlier one may have killed it.
            auto snapshot = r.tweens;
            const double game = Platform::Core::Time::deltaTime();
            const double unscaled = Platform::Core::Time::unscaledDeltaTime();
            for (const auto& t : snapshot)
                if (t->IsActive()) t->Advance(game, unscaled);
            std::erase_if(r.tweens, [](const auto& t) { return !t->IsActive(); });
            return true;
        });
    }
    runner.tweens.push_back(std::move(tween));
}

}  // namespace

Tweener::Tweener(Getter getter, std::function<bool(float)> setter, float endValue, float duration)
    : setter_(std::move(setter)), start_(getter ? getter() : 0.0f), end_(endValue), duration_(std::max(duration, 0.0f)) {}

std::shared_ptr<Tweener> Tweener::To(Getter getter, std::function<bool(float)> setter, float endValue, float duration) {
    auto tween = std::make_shared<Tweener>(std::move(getter), std::move(setter), endValue, duration);
    Add(tween);
    return tween;
}

Tweener& Tweener::SetTarget(const void* target) {
    target_ = target;
    return *this;
}

Tweener& Tweener::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tweener& Tweener::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return *this;
}

Tweener& Tweener::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tweener::Apply(float t) {
    // From 2 to 10 with OutQuad, t = 0.5 eases to 0.75 and gives 2 + 8 * 0.75 = 8.
    float value = start_ + (end_ - start_) * Evaluate(ease_, std::clamp(t, 0.0f, 1.0f));
    if (setter_ && !setter_(value)) active_ = false;
}

void Tweener::Advance(double gameDelta, double unscaledDelta) {
    if (!active_) return;
    elapsed_ += ignoreTimeScale_ ? unscaledDelta : gameDelta;
    // Summed frame deltas do not land exactly on the end.
    bool done = duration_ <= 0 || elapsed_ >= duration_ - 1e-6;
    // A duration of 0 counts as done, so the division is not reached with it.
    Apply(done ? 1.0f : static_cast<float>(elapsed_ / duration_));
    if (!active_ || !done) return;
    // Cleared before the callback, so a Kill from inside it returns early and cannot run it twice.
    active_ = false;
    if (onComplete_) onComplete_();
}

void Tweener::Kill(bool complete) {
    if (!active_) return;
    if (complete) {
        Apply(1.0f);
        active_ = false;
        if (onComplete_) onComplete_();
        return;
    }
    active_ = false;
}

int DOTween::Kill(const void* target, bool complete) {
    int killed = 0;
    // The loop owns its own list of tweens, so callbacks run by a completing kill may add tweens
    // freely; those are not killed here.
    for (const auto& t : TweensByTarget(target)) {
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

std::vector<std::shared_ptr<Tweener>> DOTween::TweensByTarget(const void* target) {
    std::vector<std::shared_ptr<Tweener>> out;
    auto& runner = TheRunner();
    if (!target || runner.engine != Platform::Core::Engine::Current()) return out;
    for (const auto& t : runner.tweens)
        if (t->IsActive() && t->target() == target) out.push_back(t);
    return out;
}

int DOTween::TotalActiveTweens() {
    auto& runner = TheRunner();
    if (runner.engine != Platform::Core::Engine::Current()) return 0;
    // Counted rather than taken from the size, as killed tweens stay listed until the next sweep.
    return static_cast<int>(std::count_if(runner.tweens.begin(), runner.tweens.end(), [](const auto& t) { return t->IsActive(); }));
}

}  // namespace Platform::Tween
