#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "src/battle/hud/overlays/ObserveCharacterBehaviour.h"

namespace Platform::UI {
class Canvas;
class SimpleAnimation;
}  // namespace Platform::UI

namespace Orvik::Battle {

// Blood stains over the screen where the character stands when it loses HP, bigger for bigger losses.
class InGameBloodStainView : public ObserveCharacterBehaviour {
public:
    static constexpr const char* DefaultState = "Default";

    struct Effect {
        // Each plays the state "Default".
        std::vector<Platform::Core::Ref<Platform::UI::SimpleAnimation>> animations;
        std::int32_t damageThreshold = 0;
    };

    InGameBloodStainView() = default;
    InGameBloodStainView(const InGameBloodStainView& other) : ObserveCharacterBehaviour(other), effects(other.effects) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    std::vector<Effect> effects;

    // Shows one animation of the picked effect at the target's place on the screen; nothing when none is picked.
    void Play(CharacterBehaviour* worldTarget, std::int32_t damage);
    // The effect of the highest threshold at or below the damage; none when every threshold is higher.
    const Effect* PickEffect(std::int32_t damage) const;
    // The world position on the screen, as a local point of this view's parent rectangle.
    Platform::Math::Vector2 WorldToLocalPosition(const Platform::Math::Vector3& worldPosition);

protected:
    void InternalAttachCharacter(CharacterBehaviour* behaviour) override;

private:
    Platform::Core::Ref<Platform::UI::Canvas> uiRootCanvas;
    bool uiRootCanvasTaken = false;
};

}  // namespace Orvik::Battle
