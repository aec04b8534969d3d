#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "src/battle/hud/overlays/ObserveCharacterBehaviour.h"

namespace Platform::Core {
class GameObject;
}
namespace Platform::UI {
class CanvasGroup;
}

namespace Orvik::Battle {

// The damage look that matches the character's shown HP; the look layer goes transparent while the
// player spectates.
class InGameLowHealthOverlayView : public ObserveCharacterBehaviour {
public:
    struct DamageScreenEffect {
        Platform::Core::Ref<Platform::Core::GameObject> effect;
        // An HP ratio 0..1; the first entry's is replaced by the game settings' low-HP line at each attach.
        float HitPointThreshold = 0.0f;
        Platform::Core::GameObject* Effect() const;
    };

    InGameLowHealthOverlayView() = default;
    InGameLowHealthOverlayView(const InGameLowHealthOverlayView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Core::Ref<Platform::UI::CanvasGroup> effectsCanvasGroup;
    // At least one entry.
    std::vector<DamageScreenEffect> screenEffects;

    // Activates exactly the effect with the lowest threshold at or above the ratio (none above them all).
    void PlayScreenEffectIfSatisfied(float hpRatio);

protected:
    void InternalAttachCharacter(CharacterBehaviour* behaviour) override;
};

}  // namespace Orvik::Battle
