#pragma once
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform::UI {

class Camera;
class RectTransform;

// Conversions between screen pixels and UI rectangles. Screen-space canvases, overlay or camera,
// lie in screen pixels here (see RectTransform), so the camera of the canvas, which callers pass
// as the engine wants it (an event's press camera, a root canvas's camera), changes nothing for
// them; a point of the 3-D world reaches the screen through Camera::WorldToScreenPoint.
class RectTransformUtility {
public:
    // The screen point in the rectangle's local space (origin at its pivot); false without a
    // rectangle.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Platform::Math::Vector2 screenPoint,
                                                   const Camera* camera, Platform::Math::Vector2& localPoint);
    // A point of a UI rectangle's world space (GetWorldCorners, position) in screen pixels.
    static Platform::Math::Vector2 WorldToScreenPoint(const Camera* camera, const Platform::Math::Vector3& uiWorldPoint);
};

}  // namespace Platform::UI
