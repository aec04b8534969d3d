#pragma once
#include <cstdint>
#include <vector>

#include "src/battle/hud/overlays/ScreenMarkView.h"

namespace Orvik::Battle {

// Blood stains over the screen where the character stands when it loses HP, bigger for bigger losses.
class InGameBloodStainView : public ScreenMarkView {
public:
    struct Effect {
        // Each plays the state "Default".
        std::vector<Platform::Core::Ref<Platform::UI::SimpleAnimation>> animations;
        std::int32_t damageThreshold = 0;
    };

    InGameBloodStainView() = default;
    InGameBloodStainView(const InGameBloodStainView& other) : ScreenMarkView(other), effects(other.effects) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    std::vector<Effect> effects;

    // Shows one animation of the picked effect at the target's place on the screen; nothing when none is picked.
    void Play(CharacterBehaviour* worldTarget, std::int32_t damage);
    // The effect of the highest threshold at or below the damage; none when every threshold is higher.
    const Effect* PickEffect(std::int32_t damage) const;

protected:
    void InternalAttachCharacter(CharacterBehaviour* behaviour) override;
};

}  // namespace Orvik::Battle
