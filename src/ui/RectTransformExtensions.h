#pragma once

namespace Platform::UI {
class RectTransform;
}

namespace Orvik::UI {

class RectTransformExtensions {
public:
    // Unit scale, no local position or rotation, zero offsets and anchors (0, 0)-(1, 1): the
    // rectangle covers its parent exactly.
    static void ToStretchAll(Platform::UI::RectTransform* rect);
};

}  // namespace Orvik::UI
