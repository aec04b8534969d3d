#pragma once
#include "platform/timeline/PlayableAsset.h"
#include "platform/timeline/TrackAsset.h"

namespace Platform::Timeline {

// The clip of an activation track: it only marks a span.
class ActivationPlayableAsset : public PlayableAsset {
public:
    Playable CreatePlayable(const PlayableGraph& graph, Platform::Core::GameObject* owner) override;
};

// Shows its bound object while the playhead is inside one of its clips and hides it elsewhere.
// When the director stops, the object is left as `postPlaybackState` says.
class ActivationTrack : public TrackAsset {
public:
    enum class PostPlaybackState { Active = 0, Inactive = 1, Revert = 2, LeaveAsIs = 3 };
    PostPlaybackState postPlaybackState = PostPlaybackState::Revert;

    std::shared_ptr<TimelineClip> CreateClip(double start, double duration) {
        return TrackAsset::CreateClip(std::make_shared<ActivationPlayableAsset>(), start, duration);
    }
    Playable CreateTrackMixer(const PlayableGraph& graph, Platform::Core::GameObject* owner, int inputCount) override;
};

}  // namespace Platform::Timeline
