#pragma once
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Platform::Timeline {
class PlayableDirector;
}

namespace Orvik::Battle {

class TimelineHelper {
public:
    // Plays the timeline from its start and completes once it reached its end or the token was
    // cancelled, stopping it then. Without a player it completes at once; a player that does not
    // hold at its end is left playing with a warning.
    static Platform::Async::Task<> PlayAndWaitForCompletion(Platform::Timeline::PlayableDirector* director,
                                                             Platform::Async::CancellationToken cancellation);
};

}  // namespace Orvik::Battle
