/*
 * Creates a playable that carries none of the clip's values; it gives the mixer an input with a
 * weight.
 */
#include "src/battle/hud/cinematics/WeaponMaterialClip.h"

#include "platform/animation/Playable.h"

namespace Orvik::Timeline {

Platform::Timeline::Playable WeaponMaterialClip::CreatePlayable(const Platform::Timeline::PlayableGraph& graph, Platform::Core::GameObject*) {
    return Platform::Animation::ScriptPlayable<WeaponMaterialPlayableBehaviour>::Create(graph);
}

}  // namespace Orvik::Timeline
