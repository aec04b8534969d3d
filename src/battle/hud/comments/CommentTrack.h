#pragma once
#include "platform/timeline/TrackAsset.h"

namespace Orvik::Battle {

// A row of notes: its clips take their comments as display names, so they read on the timeline.
class CommentTrack : public Platform::Timeline::TrackAsset {
public:
    Platform::Timeline::Playable CreateTrackMixer(const Platform::Timeline::PlayableGraph& graph, Platform::Core::GameObject* owner,
                                                  int inputCount) override;
};

}  // namespace Orvik::Battle
