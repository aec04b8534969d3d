#pragma once
#include "platform/timeline/PlayableAsset.h"
#include "src/battle/hud/comments/CommentBehaviour.h"

namespace Orvik::Battle {

// A note on a timeline: the author edits the template's text.
class CommentClip : public Platform::Timeline::PlayableAsset {
public:
    CommentBehaviour template_;

    // A playable of a copy of the template.
    Platform::Timeline::Playable CreatePlayable(const Platform::Timeline::PlayableGraph& graph, Platform::Core::GameObject* owner) override;
};

}  // namespace Orvik::Battle
