#pragma once
#include <functional>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Orvik::Tutorial {

class BattleTutorialContext;

// The shape of the camera steps: the 3-D view faded out, the change, the fade's hold, the fade-in.
class BattleTutorialFade {
public:
    // Without `fade` the change runs at once and nothing waits. The fade-out does not take `ct`;
    // the hold of `holdSeconds` of game time does.
    static Platform::Async::Task<> Around(BattleTutorialContext& context, bool fade, float holdSeconds,
                                          Platform::Async::CancellationToken ct,
                                          std::function<void(BattleTutorialContext&)> change);
};

}  // namespace Orvik::Tutorial
