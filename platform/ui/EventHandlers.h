#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Camera.h"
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

// What an event hands its handlers; `used` lets one handler tell later ones it was taken.
struct BaseEventData {
    bool used = false;
    void Use() { used = true; }
};

// What the event system knows of one pointer (a touch, or a mouse button) while it is down or moves.
struct PointerEventData : BaseEventData {
    // Touches press with the primary button; each mouse button is a pointer of its own.
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = 0;
    InputButton button = InputButton::Left;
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
    // Movement since the last event of this pointer, in screen pixels.
    Platform::Math::Vector2 delta;
    // The camera of the root canvas the press landed on; none for an overlay canvas or a press on
    // nothing. Handlers hand it on to screen-to-rectangle conversions.
    Platform::Core::Ref<Camera> pressEventCamera;
    // The object with a drag handler that the press found, and whether a drag has begun.
    Platform::Core::Ref<Platform::Core::GameObject> pointerDrag;
    bool dragging = false;
    bool useDragThreshold = true;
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

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

// A submit (Enter, or the gamepad's south button) on the selected object.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// The object under a pointer whose drag ends there.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace Platform::UI
