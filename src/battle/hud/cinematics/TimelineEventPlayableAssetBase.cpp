/*
 * Builds the playable of an event clip and fills it through the two subclass hooks, one for the
 * event and one for the receiver.
 */
#include "src/battle/hud/cinematics/TimelineEventPlayableAssetBase.h"

#include "platform/animation/Playable.h"
#include "src/battle/hud/cinematics/TimelineEventPlayable.h"

namespace Orvik::Timeline {

Platform::Timeline::Playable TimelineEventPlayableAssetBase::CreatePlayable(const Platform::Timeline::PlayableGraph& graph,
                                                                            Platform::Core::GameObject*) {
    auto playable = Platform::Animation::ScriptPlayable<TimelineEventPlayable>::Create(graph);
    auto* behaviour = playable.GetBehaviour();
    behaviour->TimelineEvent = TimelineEvent();
    // Resolved once per playable, so a receiver bound later is heard only through a newly created
    // playable.
    behaviour->SetTimelineEventReceiver(ResolveReceiver(graph));
    return playable;
}

}  // namespace Orvik::Timeline
