#pragma once
#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"
#include "platform/ui/EventHandlers.h"

namespace Platform::UI {

// Routes pointer input to the UI. A hit test takes every raycast-target graphic whose rectangle
// holds the point and whose canvas groups let it be hit, on screen-space canvases, and orders them
// topmost first: overlay canvases over camera canvases, then by sorting order, then by draw order
// within a canvas (later siblings and children draw over earlier ones); between canvases of equal
// order the one created later is on top. The topmost hit takes the event; its handlers are found
// on the hit object or its parents.
//
// Each frame the current event system reads the input system's touches, mouse and submit keys
// and turns them into pointer calls; the pointer calls may also be made directly (a test, a
// replay) and are handled at once. Touches (ids from 0) exist from down to up and press with the
// primary button; the mouse's left button (id -1) stays and hovers, its right (-2) and middle (-3)
// buttons exist while held and do not hover.
//
// A press selects the selectable it lands on (the selectable does that itself), a press anywhere
// else drops the selection, and a submit goes to the selected object. A press on an object with a
// drag handler begins a drag once the pointer has moved `pixelDragThreshold` pixels; a drag from
// another object than the pressed one lifts the press and takes the click away.
class EventSystem : public Platform::Core::Behaviour {
public:
    static constexpr int MousePointerId = -1;
    static constexpr int RightMousePointerId = -2;
    static constexpr int MiddleMousePointerId = -3;

    int pixelDragThreshold = 10;
    // Submit keys reach the selected object.
    bool sendNavigationEvents = true;

    EventSystem() = default;
    EventSystem(const EventSystem& other)
        : Behaviour(other), pixelDragThreshold(other.pixelDragThreshold), sendNavigationEvents(other.sendNavigationEvents) {}

    // The first enabled event system, or null.
    static EventSystem* current();

    std::vector<RaycastResult> RaycastAll(const Platform::Math::Vector2& screenPosition) const;

    void PointerDown(int pointerId, const Platform::Math::Vector2& position);
    void PointerMove(int pointerId, const Platform::Math::Vector2& position);
    void PointerUp(int pointerId, const Platform::Math::Vector2& position);
    // The pointer lifts without a click or a drop (the device took the touch away).
    void PointerCancel(int pointerId, const Platform::Math::Vector2& position);
    // A touch that lands and lifts at one place.
    void Tap(const Platform::Math::Vector2& position, int pointerId = 0);

    Platform::Core::GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the former object and selects this one (null selects nothing); ignored while a
    // selection is being made.
    void SetSelectedGameObject(Platform::Core::GameObject* selected);
    bool alreadySelecting() const { return selecting_; }
    // Sends a submit to the selected object.
    void Submit();

    // The object at or above `go` with an enabled handler of kind H, or null.
    template <class H>
    static Platform::Core::GameObject* GetEventHandler(Platform::Core::GameObject* go);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    RaycastResult Hit(const Platform::Math::Vector2& position) const;
    void MoveEnter(PointerEventData& data, Platform::Core::GameObject* target);
    void ProcessDrag(PointerEventData& data);
    void Release(int pointerId, const Platform::Math::Vector2& position, bool canceled);
    void ProcessInput();
    static bool Hovers(int pointerId) { return pointerId >= MousePointerId; }

    std::map<int, PointerEventData> pointers_;
    Platform::Core::Ref<Platform::Core::GameObject> selected_;
    bool selecting_ = false;
};

namespace Detail {
template <class H>
bool ReceivesEvents(Platform::Core::Component* component, H*& handler) {
    handler = dynamic_cast<H*>(component);
    if (!handler) return false;
    if (auto* behaviour = dynamic_cast<Platform::Core::Behaviour*>(component)) return behaviour->isActiveAndEnabled();
    return true;
}
}  // namespace Detail

template <class H>
Platform::Core::GameObject* EventSystem::GetEventHandler(Platform::Core::GameObject* go) {
    for (auto* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (auto& component : t->gameObject()->components()) {
            H* handler = nullptr;
            if (!component->IsDestroyed() && Detail::ReceivesEvents(component.get(), handler)) return t->gameObject();
        }
    }
    return nullptr;
}

}  // namespace Platform::UI
