/*
 * Maps points between screen pixels and a rectangle's local space, leaving the camera unused
 * because UI world space is already measured in screen pixels.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/ui/RectTransform.h"

namespace Platform::UI {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Platform::Math::Vector2 screenPoint,
                                                              const Camera* /*camera*/, Platform::Math::Vector2& localPoint) {
    // localPoint keeps its old value on this path.
    if (!rect) return false;
    localPoint = rect->InverseTransformPoint(screenPoint);
    return true;
}

Platform::Math::Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* /*camera*/,
                                                                 const Platform::Math::Vector3& uiWorldPoint) {
    // Depth is dropped; x and y pass through unchanged.
    return {uiWorldPoint.x, uiWorldPoint.y};
}

}  // namespace Platform::UI
