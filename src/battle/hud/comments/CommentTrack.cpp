/*
 * Creates a mixer without behaviour and uses the occasion to relabel the track's clips with their
 * comment text.
 */
#include "src/battle/hud/comments/CommentTrack.h"

#include "platform/animation/Playable.h"
#include "platform/timeline/TimelineClip.h"
#include "src/battle/hud/comments/CommentClip.h"
#include "src/battle/hud/comments/CommentMixerBehaviour.h"

namespace Orvik::Battle {

Platform::Timeline::Playable CommentTrack::CreateTrackMixer(const Platform::Timeline::PlayableGraph& graph, Platform::Core::GameObject*,
                                                            int inputCount) {
    // The names are refreshed only here, so an edited comment shows once a mixer is created again.
    // Clips with another kind of asset keep their names.
    for (const auto& clip : GetClips())
        if (auto* comment = clip ? clip->GetAsset<CommentClip>() : nullptr) clip->displayName = comment->template_.commentText;
    return Platform::Animation::ScriptPlayable<CommentMixerBehaviour>::Create(graph, inputCount);
}

}  // namespace Orvik::Battle
