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
// Input arrives through the pointer calls (from the platform's touch screen and mouse, or a test)
// and is handled at once. Touches (ids from 0) exist from down to up; the mouse (id -1) stays and
// hovers.
class EventSystem : public Platform::Core::Behaviour {
public:
    static constexpr int MousePointerId = -1;

    EventSystem() = default;
    EventSystem(const EventSystem& other) : Behaviour(other) {}

    // The first enabled event system, or null.
    static EventSystem* current();

    std::vector<RaycastResult> RaycastAll(const Platform::Math::Vector2& screenPosition) const;

    void PointerDown(int pointerId, const Platform::Math::Vector2& position);
    void PointerMove(int pointerId, const Platform::Math::Vector2& position);
    void PointerUp(int pointerId, const Platform::Math::Vector2& position);
    // A touch that lands and lifts at one place.
    void Tap(const Platform::Math::Vector2& position, int pointerId = 0);

    // The object at or above `go` with an enabled handler of kind H, or null.
    template <class H>
    static Platform::Core::GameObject* GetEventHandler(Platform::Core::GameObject* go);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RaycastResult Hit(const Platform::Math::Vector2& position) const;
    void MoveEnter(PointerEventData& data, Platform::Core::GameObject* target);

    std::map<int, PointerEventData> pointers_;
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
