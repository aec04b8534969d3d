/*
 * Creates the track's mixer and hands it what its inputs don't carry: the clip list and the
 * director whose time selects the clips.
 */
#include "src/battle/hud/cinematics/WeaponMaterialTrack.h"

#include "platform/animation/Playable.h"
#include "platform/core/GameObject.h"
#include "platform/timeline/PlayableDirector.h"
#include "src/battle/hud/cinematics/WeaponMaterialPlayableMixer.h"

namespace Orvik::Timeline {

Platform::Timeline::Playable WeaponMaterialTrack::CreateTrackMixer(const Platform::Timeline::PlayableGraph& graph,
                                                                   Platform::Core::GameObject* owner, int inputCount) {
    auto mixer = Platform::Animation::ScriptPlayable<WeaponMaterialPlayableMixer>::Create(graph, inputCount);
    auto* behaviour = mixer.GetBehaviour();
    behaviour->Clips = GetClips();
    // Without an owner or a director on it this stays empty, and the mixer then returns before
    // changing the weapon.
    behaviour->Director = owner ? owner->GetComponent<Platform::Timeline::PlayableDirector>() : nullptr;
    return mixer;
}

}  // namespace Orvik::Timeline
