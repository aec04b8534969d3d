#pragma once
#include "src/battle/hud/cinematics/TimelineEventTiming.h"

namespace Orvik::Timeline {

class ITimelineEvent;

// Hears the events of timeline event clips, once as the playhead enters a clip and once as it
// leaves it.
class ITimelineEventReceiver {
public:
    virtual ~ITimelineEventReceiver() = default;
    virtual void OnTimelineEvent(ITimelineEvent* timelineEvent, TimelineEventTiming timing) = 0;
};

}  // namespace Orvik::Timeline
