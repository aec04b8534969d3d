/*
 * Gives each playable its own copy of the template's text, so changing the playable's text leaves
 * the clip asset alone.
 */
#include "src/battle/hud/comments/CommentClip.h"

#include "platform/animation/Playable.h"

namespace Orvik::Battle {

Platform::Timeline::Playable CommentClip::CreatePlayable(const Platform::Timeline::PlayableGraph& graph, Platform::Core::GameObject*) {
    auto playable = Platform::Animation::ScriptPlayable<CommentBehaviour>::Create(graph);
    playable.GetBehaviour()->commentText = template_.commentText;
    return playable;
}

}  // namespace Orvik::Battle
