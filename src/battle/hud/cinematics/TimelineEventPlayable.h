#pragma once
#include <memory>

#include "platform/core/Object.h"
#include "platform/timeline/TimelineBehaviour.h"

namespace Orvik::Timeline {

class ITimelineEvent;
class ITimelineEventReceiver;

// The behaviour of a timeline event clip: tells its receiver when the clip starts playing and when
// it stops (the playhead leaves it, or the timeline pauses or stops). Without a receiver, or once a
// receiver that is a scene object has been destroyed, it is silent.
class TimelineEventPlayable : public Platform::Timeline::TimelineBehaviour {
public:
    // The clip asset keeps the event; the playable shares it.
    std::shared_ptr<ITimelineEvent> TimelineEvent;

    ITimelineEventReceiver* TimelineEventReceiver() const;
    void SetTimelineEventReceiver(ITimelineEventReceiver* receiver);

    void OnBehaviourPlay(Platform::Timeline::Playable playable, const Platform::Timeline::FrameData& info) override;
    void OnBehaviourPause(Platform::Timeline::Playable playable, const Platform::Timeline::FrameData& info) override;

private:
    ITimelineEventReceiver* receiver_ = nullptr;
    // Set when the receiver is an engine object, which may go while the timeline plays.
    Platform::Core::Ref<Platform::Core::Object> receiverObject_;
    bool receiverIsObject_ = false;
};

}  // namespace Orvik::Timeline
