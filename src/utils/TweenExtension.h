#pragma once
#include "platform/async/Task.h"

namespace Platform::Tween {
class TweenAnimation;
}

namespace Orvik {

// Plays a tween and completes when it reports completion or rewind.
struct TweenExtension {
    static Platform::Async::Task<> DOPlayForwardAsync(Platform::Tween::TweenAnimation* animation);
    static Platform::Async::Task<> DOPlayBackwardsAsync(Platform::Tween::TweenAnimation* animation);
};

}  // namespace Orvik
