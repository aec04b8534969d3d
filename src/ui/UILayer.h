#pragma once
#include <cstdint>

#include "platform/ui/Canvas.h"

namespace Orvik::UI {

// A settings asset: the render mode a layer imposes on a canvas and its base sorting order.
class UILayer {
public:
    UILayer() = default;
    UILayer(Platform::UI::RenderMode renderMode, int32_t orderInLayer)
        : renderMode(renderMode), orderInLayer(orderInLayer) {}

    Platform::UI::RenderMode renderMode = Platform::UI::RenderMode::ScreenSpaceOverlay;
    int32_t orderInLayer = 0;

    Platform::UI::RenderMode RenderMode() const { return renderMode; }
    int32_t OrderInLayer() const { return orderInLayer; }
};

}  // namespace Orvik::UI
