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

// Base of the overlay views that play marks at points of the stage: the blood stains and the hit marks.
class ScreenMarkView : public ObserveCharacterBehaviour {
public:
    static constexpr const char* DefaultState = "Default";

    ScreenMarkView() = default;
    ScreenMarkView(const ScreenMarkView& other) : ObserveCharacterBehaviour(other) {}

    // The world position on the screen, as a local point of this view's parent rectangle.
    Platform::Math::Vector2 WorldToLocalPosition(const Platform::Math::Vector3& worldPosition);

protected:
    // One of the animations at random, placed at the world position's point, played from its start.
    void PlayOneAt(const std::vector<Platform::Core::Ref<Platform::UI::SimpleAnimation>>& animations,
                   const Platform::Math::Vector3& worldPosition);

private:
    // The canvas of the nearest UI root, taken at the first use.
    Platform::Core::Ref<Platform::UI::Canvas> uiRootCanvas;
    bool uiRootCanvasTaken = false;
};

}  // namespace Orvik::Battle
