/*
 * Turns a pointer drag into a stick value. The press records where the pointer went down, each
 * drag moves the handle and sends the offset, and the release undoes both.
 */
#include "platform/input/onscreen/OnScreenStick.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Platform::Input {

using Platform::Math::Vector2;

namespace {
Platform::UI::RectTransform* RectOf(const Platform::Core::Component& c) {
    return c.gameObject() ? c.gameObject()->GetComponent<Platform::UI::RectTransform>() : nullptr;
}
}  // namespace

void OnScreenStick::Start() {
    if (auto* rect = RectOf(*this)) startPosition_ = rect->anchoredPosition();
}

void OnScreenStick::OnPointerDown(Platform::UI::PointerEventData& eventData) {
    held_ = true;
    pointerDownPosition_ = eventData.position;
    // A press can come before Start has recorded the rest position, so it is taken here in that
    // case.
    if (auto* rect = RectOf(*this); rect && !HasStarted()) startPosition_ = rect->anchoredPosition();
}

void OnScreenStick::OnDrag(Platform::UI::PointerEventData& eventData) {
    // Written as a negation so that a NaN range is refused too; the division below needs a
    // positive one.
    if (!held_ || !(movementRange > 0)) return;
    Vector2 offset = eventData.position - pointerDownPosition_;
    const float length = offset.magnitude();
    // Drops a drag whose length is NaN.
    if (!(length == length)) return;
    // With a range of 50, a drag of (60, 80) has length 100, so the handle moves by (30, 40) and
    // the control gets (0.6, 0.8).
    if (length > movementRange) offset = offset * (movementRange / length);
    if (auto* rect = RectOf(*this)) rect->SetAnchoredPosition(startPosition_ + offset);
    SendValueToControl(offset * (1.0f / movementRange));
}

void OnScreenStick::OnPointerUp(Platform::UI::PointerEventData&) {
    held_ = false;
    if (auto* rect = RectOf(*this)) rect->SetAnchoredPosition(startPosition_);
    SendValueToControl(Vector2{});
}

}  // namespace Platform::Input
