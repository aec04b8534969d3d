#pragma once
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

struct HitParameter;

// A hit mark over the screen where the character was hit.
class InGameHitEffectView : public ObserveCharacterBehaviour {
public:
    static constexpr const char* DefaultState = "Default";

    InGameHitEffectView() = default;
    InGameHitEffectView(const InGameHitEffectView& other) : ObserveCharacterBehaviour(other), animations(other.animations) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Each plays the state "Default".
    std::vector<Platform::Core::Ref<Platform::UI::SimpleAnimation>> animations;

    // Nothing for a hit without a receiver.
    void Play(const HitParameter& hit);
    Platform::Math::Vector2 WorldToLocalPosition(const Platform::Math::Vector3& worldPosition);

protected:
    void InternalAttachCharacter(CharacterBehaviour* behaviour) override;

private:
    Platform::Core::Ref<Platform::UI::Canvas> uiRootCanvas;
    bool uiRootCanvasTaken = false;
};

}  // namespace Orvik::Battle
