#pragma once
#include <string>

#include "platform/animation/Playable.h"
#include "platform/animation/PlayableGraph.h"
#include "platform/timeline/ClipCaps.h"

namespace Platform::Core {
class GameObject;
}

namespace Platform::Timeline {

using Platform::Animation::Playable;
using Platform::Animation::PlayableGraph;

// What a timeline clip plays: it makes the clip's playable when the director builds its graph.
// `owner` is the director's object.
class PlayableAsset {
public:
    virtual ~PlayableAsset() = default;
    // The name its clips are shown with when they are given none.
    std::string name;
    virtual Playable CreatePlayable(const PlayableGraph& graph, Platform::Core::GameObject* owner) = 0;
    // The natural length of what it plays, for clips made from it; 0 when it has none.
    virtual double duration() const { return 0; }
    // What its clips may do (blend with a neighbour, change speed, ...).
    virtual ClipCaps clipCaps() const { return ClipCaps::None; }
};

}  // namespace Platform::Timeline
