#pragma once
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform::Core {
class Component;
}
namespace Platform::UI {
class Camera;
class Canvas;
}  // namespace Platform::UI

namespace Orvik::Battle {

// Where a point of the stage shows on the HUD: projected through the main camera, then taken into
// the local space of the element's parent rectangle with the world camera of its UI root's canvas.
class HudPlacement {
public:
    // The canvas of the nearest UI root at or above the element, or null.
    static Platform::UI::Canvas* FindUIRootCanvas(const Platform::Core::Component* element);
    // The origin without a camera or a parent rectangle.
    static Platform::Math::Vector2 WorldToLocalPosition(const Platform::Core::Component* element,
                                                        const Platform::UI::Camera* mainCamera,
                                                        const Platform::UI::Canvas* uiRootCanvas,
                                                        const Platform::Math::Vector3& worldPosition);
    // Puts the element's pivot at the local point of its parent (z 0).
    static void SetLocalPosition(Platform::Core::Component* element, Platform::Math::Vector2 localPoint);
};

}  // namespace Orvik::Battle
