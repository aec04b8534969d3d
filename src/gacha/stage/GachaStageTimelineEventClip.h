#pragma once
#include <memory>
#include <string>

#include "platform/timeline/ExposedReference.h"
#include "platform/timeline/PlayableDirector.h"
#include "src/battle/hud/cinematics/ITimelineEventReceiver.h"
#include "src/battle/hud/cinematics/TimelineEventPlayableAssetBase.h"

namespace Orvik::GachaStage {

// A clip of the staged draw that raises its own event, made with the clip, at a receiver of kind
// TReceiver that the playing director supplies by name.
template <class TEvent, class TReceiver>
class GachaStageTimelineEventClip : public Timeline::TimelineEventPlayableAssetBase {
public:
    std::shared_ptr<TEvent> timelineEvent = std::make_shared<TEvent>();
    Platform::Timeline::ExposedReference<TReceiver> receiver;

    std::shared_ptr<Timeline::ITimelineEvent> TimelineEvent() const override { return timelineEvent; }
    Timeline::ITimelineEventReceiver* ResolveReceiver(const Platform::Timeline::PlayableGraph& graph) override {
        return receiver.Resolve(Platform::Timeline::PlayableDirector::GetResolver(graph));
    }
};

}  // namespace Orvik::GachaStage
