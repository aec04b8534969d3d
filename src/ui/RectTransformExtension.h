#pragma once
#include "platform/math/Rect.h"
#include "platform/ui/RectTransform.h"

namespace Orvik::UI {

class RectTransformExtension {
public:
    // The rectangle in world coordinates, from its transformed minimum corner to its transformed
    // maximum corner.
    static Platform::Math::Rect ToWorldRect(const Platform::UI::RectTransform& rectTransform);
};

}  // namespace Orvik::UI
