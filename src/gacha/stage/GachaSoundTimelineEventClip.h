#pragma once
#include <memory>

#include "platform/timeline/ExposedReference.h"
#include "platform/timeline/PlayableDirector.h"
#include "src/battle/hud/cinematics/ITimelineEventReceiver.h"
#include "src/battle/hud/cinematics/TimelineEventPlayableAssetBase.h"

namespace Orvik::Gacha {

// A sound clip of the staged draw: raises its event at the scene's sound player, which the
// director supplies through an exposed reference.
template <class TEvent>
class GachaSoundTimelineEventClip : public Timeline::TimelineEventPlayableAssetBase {
public:
    std::shared_ptr<TEvent> timelineEvent = std::make_shared<TEvent>();
    Platform::Timeline::ExposedReference<Timeline::ITimelineEventReceiver> receiver;

    std::shared_ptr<Timeline::ITimelineEvent> TimelineEvent() const override { return timelineEvent; }
    Timeline::ITimelineEventReceiver* ResolveReceiver(const Platform::Timeline::PlayableGraph& graph) override {
        return receiver.Resolve(Platform::Timeline::PlayableDirector::GetResolver(graph));
    }
};

}  // namespace Orvik::Gacha
