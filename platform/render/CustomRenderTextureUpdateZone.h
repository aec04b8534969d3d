#pragma once
#include "platform/math/Vector3.h"

namespace Platform::Render {

// A part of a custom render texture that one pass of its material redraws, in texture space 0..1.
struct CustomRenderTextureUpdateZone {
    Platform::Math::Vector3 updateZoneCenter{0.5f, 0.5f, 0.5f};
    Platform::Math::Vector3 updateZoneSize{1, 1, 1};
    float rotation = 0;  // degrees
    int passIndex = -1;  // -1: the material's first pass
    bool needSwap = false;  // swap the double buffer before this zone draws

    friend bool operator==(const CustomRenderTextureUpdateZone&, const CustomRenderTextureUpdateZone&) = default;
};

}  // namespace Platform::Render
