#pragma once
#include <memory>

#include "platform/timeline/PlayableAsset.h"

namespace Orvik::Timeline {

class ITimelineEvent;
class ITimelineEventReceiver;

// A timeline clip that raises its event at a receiver when the playhead enters it and again when
// it leaves it. Subclasses give the event and find the receiver, as a rule an exposed reference
// resolved through the graph's director.
class TimelineEventPlayableAssetBase : public Platform::Timeline::PlayableAsset {
public:
    Platform::Timeline::Playable CreatePlayable(const Platform::Timeline::PlayableGraph& graph,
                                                Platform::Core::GameObject* owner) override;
    virtual std::shared_ptr<ITimelineEvent> TimelineEvent() const = 0;
    // None when there is nobody to tell.
    virtual ITimelineEventReceiver* ResolveReceiver(const Platform::Timeline::PlayableGraph& graph) = 0;
};

}  // namespace Orvik::Timeline
