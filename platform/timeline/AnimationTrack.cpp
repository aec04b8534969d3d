/*
 * Feeds animation clips through a mixer into an Animator. Each clip asset becomes a paused clip
 * playable, the director connects these to the track's mixer and sets their weights, and
 * CreateOutput joins the mixer to the bound animator.
 */
#include "platform/timeline/AnimationTrack.h"

#include "platform/animation/AnimationPlayables.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

namespace Platform::Timeline {

Playable AnimationPlayableAsset::CreatePlayable(const PlayableGraph& graph, Platform::Core::GameObject*) {
    auto playable = Platform::Animation::AnimationClipPlayable::Create(graph, clip);
    // The director sets its time each evaluation.
    playable.Pause();
    return playable;
}

std::shared_ptr<TimelineClip> AnimationTrack::CreateClip(std::shared_ptr<const Platform::Animation::AnimationClip> clip, double start) {
    auto asset = std::make_shared<AnimationPlayableAsset>();
    asset->clip = std::move(clip);
    // A missing or zero-length animation still gets a clip one second long, so the clip has a span
    // on the track.
    double length = asset->duration() > 0 ? asset->duration() : 1.0;
    auto made = TrackAsset::CreateClip(asset, start, length);
    if (asset->clip) made->displayName = asset->clip->name;
    return made;
}

Playable AnimationTrack::CreateTrackMixer(const PlayableGraph& graph, Platform::Core::GameObject*, int inputCount) {
    return Platform::Animation::AnimationMixerPlayable::Create(graph, inputCount);
}

// The binding may be the Animator itself or a GameObject that has one. With neither, no output is
// made and the mixer drives nothing.
void AnimationTrack::CreateOutput(const PlayableGraph& graph, const Playable& mixer, Platform::Core::Object* binding) {
    auto* animator = dynamic_cast<Platform::Animation::Animator*>(binding);
    if (!animator)
        if (auto* go = dynamic_cast<Platform::Core::GameObject*>(binding)) animator = go->GetComponent<Platform::Animation::Animator>();
    if (!animator) return;
    auto output = Platform::Animation::AnimationPlayableOutput::Create(graph, name, animator);
    output.SetSourcePlayable(mixer);
}

}  // namespace Platform::Timeline
