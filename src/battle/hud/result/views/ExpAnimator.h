#pragma once
#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/data/PlayerGrowth.h"
#include "src/repositories/ILevelResolver.h"

namespace Orvik::Battle {

// Counts experience from one value to another over a duration on an ease-in-out curve, frame by
// frame on unscaled time, telling each frame and each level reached.
class ExpAnimator {
public:
    ExpAnimator(std::shared_ptr<ILevelResolver> levelResolver, SharedModels::IntChange expChange, float duration, float tweenPower);

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnChanged() const { return onChanged; }
    // Once for every level reached, in order, even when one frame passes several.
    Platform::Reactive::Observable<int> OnLevelUp() const { return onLevelUp; }

    int FromExp() const { return fromExp; }
    int ToExp() const { return toExp; }
    float Duration() const { return duration; }
    float TweenPower() const { return tweenPower; }
    const std::shared_ptr<ILevelResolver>& LevelResolver() const { return levelResolver; }

    int CurrentExp() const { return currentExp; }
    int CurrentLevel() const { return currentLevel; }
    int CurrentBaseExp() const { return currentBaseExp; }
    int NextBaseExp() const { return nextBaseExp; }
    float GaugeRate() const { return gaugeRate; }

    // The current values at normalised time t.
    void Update(float t);
    float Ease(float t) const;
    // The count to its end, one step a frame from the next frame on (one step at least); the time is
    // not reset.
    Platform::Async::Task<> Play(Platform::Async::CancellationToken cancellation = {});
    // The next frame of Play lands on the end values.
    void Skip();

private:
    Platform::Reactive::Subject<Platform::Reactive::Unit> onChanged;
    Platform::Reactive::Subject<int> onLevelUp;
    int fromExp;
    int toExp;
    float duration;
    float tweenPower;
    std::shared_ptr<ILevelResolver> levelResolver;
    int currentExp = 0;
    int currentLevel = 0;
    int currentBaseExp = 0;
    int nextBaseExp = 0;
    float gaugeRate = 0.0f;
    float time = 0.0f;
};

}  // namespace Orvik::Battle
