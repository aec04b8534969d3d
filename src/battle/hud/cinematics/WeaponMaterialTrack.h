#pragma once
#include "platform/timeline/TrackAsset.h"

namespace Orvik::Timeline {

// Animates a weapon's dissolve and alpha from a timeline. Bind a WeaponMaterialResolver to it.
class WeaponMaterialTrack : public Platform::Timeline::TrackAsset {
public:
    // The mixer of its clips, knowing them and the director on `owner`.
    Platform::Timeline::Playable CreateTrackMixer(const Platform::Timeline::PlayableGraph& graph, Platform::Core::GameObject* owner,
                                                  int inputCount) override;
};

}  // namespace Orvik::Timeline
