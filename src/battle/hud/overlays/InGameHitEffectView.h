#pragma once
#include <vector>

#include "src/battle/hud/overlays/ScreenMarkView.h"

namespace Orvik::Battle {

struct HitParameter;

// A hit mark over the screen where the character was hit.
class InGameHitEffectView : public ScreenMarkView {
public:
    InGameHitEffectView() = default;
    InGameHitEffectView(const InGameHitEffectView& other) : ScreenMarkView(other), animations(other.animations) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Each plays the state "Default".
    std::vector<Platform::Core::Ref<Platform::UI::SimpleAnimation>> animations;

    // Nothing for a hit without a receiver.
    void Play(const HitParameter& hit);

protected:
    void InternalAttachCharacter(CharacterBehaviour* behaviour) override;
};

}  // namespace Orvik::Battle
