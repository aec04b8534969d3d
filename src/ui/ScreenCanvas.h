#pragma once
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace Orvik::UI {

// The one way a screen's root canvas is made: a canvas with the scaler every screen shares, so a
// layout written in reference units fills any window the same way whatever its resolution.
class ScreenCanvas {
public:
    static constexpr float ReferenceWidth = 2400.0f;
    static constexpr float ReferenceHeight = 1080.0f;

    // Adds the canvas (at `sortingOrder`) and its scaler to `go`, which should carry its rectangle.
    static Platform::UI::Canvas* AddTo(Platform::Core::GameObject* go, int sortingOrder = 0);
    // The scaler alone, for a canvas made elsewhere.
    static void AddScalerTo(Platform::Core::GameObject* go);
};

}  // namespace Orvik::UI
