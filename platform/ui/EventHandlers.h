#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI {

// One hit of a pointer hit test, topmost first in a list of results.
struct RaycastResult {
    Platform::Core::Ref<Platform::Core::GameObject> gameObject;
    Platform::Core::Ref<Graphic> graphic;
    // The canvas whose sorting order placed the hit.
    Platform::Core::Ref<Canvas> canvas;
    int sortingOrder = 0;
    Platform::Math::Vector2 screenPosition;

    bool isValid() const { return static_cast<bool>(gameObject); }
};

// What the event system knows of one pointer (a touch, or the mouse) while it is down or moves.
struct PointerEventData {
    int pointerId = 0;
    Platform::Math::Vector2 position;
    Platform::Math::Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object the pointer is over whose enter handler was called last.
    Platform::Core::Ref<Platform::Core::GameObject> pointerEnter;
    // The handler object that took the press, and the object that was hit.
    Platform::Core::Ref<Platform::Core::GameObject> pointerPress;
    Platform::Core::Ref<Platform::Core::GameObject> rawPointerPress;
    bool eligibleForClick = false;
    int clickCount = 0;
};

// Receivers of pointer events; the event system finds them on the hit object or its parents.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace Platform::UI
