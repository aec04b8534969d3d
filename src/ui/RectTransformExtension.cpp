/*
 * Transforms two opposite local corners to world space and spans an axis-aligned rectangle between
 * their x and y, ignoring z.
 */
#include "src/ui/RectTransformExtension.h"

namespace Orvik::UI {

Platform::Math::Rect RectTransformExtension::ToWorldRect(const Platform::UI::RectTransform& rectTransform) {
    const auto local = rectTransform.rect();
    const auto min = rectTransform.TransformPoint(local.min());
    const auto max = rectTransform.TransformPoint(local.max());
    return Platform::Math::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

}  // namespace Orvik::UI
