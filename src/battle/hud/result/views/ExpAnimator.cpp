#include "src/battle/hud/result/views/ExpAnimator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Time.h"

namespace Orvik::Battle {

ExpAnimator::ExpAnimator(std::shared_ptr<ILevelResolver> levelResolver, SharedModels::IntChange expChange, float duration,
                         float tweenPower)
    : fromExp(expChange.From),
      toExp(expChange.To),
      duration(duration),
      tweenPower(tweenPower),
      levelResolver(std::move(levelResolver)) {
    Update(0.0f);
}

float ExpAnimator::Ease(float t) const {
    if (t < 0.5f) return 0.5f * std::pow(2.0f * t, tweenPower);
    return 0.5f * (2.0f - std::pow(2.0f - 2.0f * t, tweenPower));
}

void ExpAnimator::Update(float t) {
    const float e = std::clamp(Ease(t), 0.0f, 1.0f);
    const float x = static_cast<float>(fromExp) + (static_cast<float>(toExp) - static_cast<float>(fromExp)) * e;
    // Halves go to the even neighbour (the default rounding mode).
    currentExp = static_cast<int>(std::clamp(std::nearbyint(static_cast<double>(x)), -2147483648.0, 2147483647.0));
    currentLevel = levelResolver->LevelFromExp(currentExp);
    currentBaseExp = levelResolver->BaseExpFromLevel(currentLevel);
    nextBaseExp = levelResolver->BaseExpFromLevel(currentLevel + 1);
    const std::int64_t gap = std::int64_t{nextBaseExp} - currentBaseExp;
    // The unrounded count: just past a level's start the gauge may dip below zero for a frame.
    gaugeRate = gap < 1 ? 1.0f : (x - static_cast<float>(currentBaseExp)) / static_cast<float>(gap);
}

Platform::Async::Task<> ExpAnimator::Play(Platform::Async::CancellationToken cancellation) {
    // At least one step: a skip before the count starts (a tap during the fade-in) still lands on
    // the end values and tells the levels reached.
    do {
        co_await Platform::Async::NextFrame(cancellation);
        time += Platform::Core::Time::unscaledDeltaTime();
        const int before = currentLevel;
        Update(duration > 0.0f ? std::clamp(time / duration, 0.0f, 1.0f) : 1.0f);
        onChanged.OnNext(Platform::Reactive::Unit{});
        // Every level passed is told, in order, even when one frame passes several.
        for (int level = before + 1; level <= currentLevel; ++level) onLevelUp.OnNext(level);
    } while (time < duration);
}

void ExpAnimator::Skip() { time = duration; }

}  // namespace Orvik::Battle
