/*
 * Turns the place of a primary press or drag into a value: both handlers end in UpdateDrag, which
 * maps the pointer's local x across the rectangle and hands the result to SetValue for rounding
 * and notification.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Platform::UI {

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerEventData::InputButton::Left) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) UpdateDrag(eventData);
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable()) return;
    auto* rect = GetComponent<RectTransform>();
    Platform::Math::Vector2 local;
    if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position, eventData.pressEventCamera.get(), local))
        return;
    const auto area = rect->rect();
    if (area.width <= 0.0f) return;
    // With area.x -50, width 200 and local.x 100, t is 0.75; a pointer beyond either end gives
    // that end.
    const float t = std::clamp((local.x - area.x) / area.width, 0.0f, 1.0f);
    SetValue(minValue + t * (maxValue - minValue));
}

}  // namespace Platform::UI
