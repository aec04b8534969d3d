#pragma once
#include "platform/timeline/PlayableAsset.h"
#include "src/battle/hud/cinematics/WeaponMaterialPlayableBehaviour.h"

namespace Orvik::Timeline {

// A clip of the weapon material track: the dissolve threshold and alpha the weapon takes while
// the playhead is inside it, weighted by the clip's blend.
class WeaponMaterialClip : public Platform::Timeline::PlayableAsset {
public:
    WeaponMaterialPlayableBehaviour behaviour;

    // Blending and speed multiplier.
    Platform::Timeline::ClipCaps clipCaps() const override {
        return Platform::Timeline::ClipCaps::Blending | Platform::Timeline::ClipCaps::SpeedMultiplier;
    }
    // An empty behaviour playable: the mixer reads `behaviour` of the asset itself.
    Platform::Timeline::Playable CreatePlayable(const Platform::Timeline::PlayableGraph& graph,
                                                Platform::Core::GameObject* owner) override;
};

}  // namespace Orvik::Timeline
