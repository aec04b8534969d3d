/*
 * Forwards a clip's play and pause callbacks to one receiver as Start and End, and looks the
 * receiver up again for each callback because it may be destroyed in between.
 */
#include "src/battle/hud/cinematics/TimelineEventPlayable.h"

#include "src/battle/hud/cinematics/ITimelineEventReceiver.h"

namespace Orvik::Timeline {

ITimelineEventReceiver* TimelineEventPlayable::TimelineEventReceiver() const {
    // A raw pointer can't show that its object was destroyed, so the object reference is asked
    // first. Receivers that aren't engine objects have no such check and must outlive the
    // playable.
    if (receiverIsObject_ && !receiverObject_.get()) return nullptr;
    return receiver_;
}

void TimelineEventPlayable::SetTimelineEventReceiver(ITimelineEventReceiver* receiver) {
    receiver_ = receiver;
    receiverObject_ = dynamic_cast<Platform::Core::Object*>(receiver);
    receiverIsObject_ = receiverObject_.get() != nullptr;
}

void TimelineEventPlayable::OnBehaviourPlay(Platform::Timeline::Playable, const Platform::Timeline::FrameData&) {
    if (auto* receiver = TimelineEventReceiver()) receiver->OnTimelineEvent(TimelineEvent.get(), TimelineEventTiming::Start);
}

void TimelineEventPlayable::OnBehaviourPause(Platform::Timeline::Playable, const Platform::Timeline::FrameData&) {
    if (auto* receiver = TimelineEventReceiver()) receiver->OnTimelineEvent(TimelineEvent.get(), TimelineEventTiming::End);
}

}  // namespace Orvik::Timeline
