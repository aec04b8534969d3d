#pragma once
#include <memory>

#include "platform/animation/AnimationClip.h"
#include "platform/timeline/PlayableAsset.h"
#include "platform/timeline/TrackAsset.h"

namespace Platform::Timeline {

// The clip of an animation track: an animation clip, played at the clip's local time.
class AnimationPlayableAsset : public PlayableAsset {
public:
    std::shared_ptr<const Platform::Animation::AnimationClip> clip;

    Playable CreatePlayable(const PlayableGraph& graph, Platform::Core::GameObject* owner) override;
    double duration() const override { return clip ? clip->length : 0; }
};

// Plays its clips on the bound animator through the director's graph, blended by the clips'
// weights; while the director plays, the animator's own states write nothing.
class AnimationTrack : public TrackAsset {
public:
    // A clip for the whole length of the animation clip.
    std::shared_ptr<TimelineClip> CreateClip(std::shared_ptr<const Platform::Animation::AnimationClip> clip, double start);

    Playable CreateTrackMixer(const PlayableGraph& graph, Platform::Core::GameObject* owner, int inputCount) override;
    void CreateOutput(const PlayableGraph& graph, const Playable& mixer, Platform::Core::Object* binding) override;
};

}  // namespace Platform::Timeline
