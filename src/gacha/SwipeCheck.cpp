/*
 * Turns a drag into a swipe direction by comparing its start and end points in the canvas's local
 * space.
 */
#include "src/gacha/SwipeCheck.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Orvik {

using Platform::Math::Vector2;

Vector2 SwipeCheck::Local(Vector2 screenPoint) const {
    // The screen point is the fallback when there is no canvas or it has no RectTransform.
    Vector2 local = screenPoint;
    const auto* canvas = parentCanvas.get();
    const auto* rect = canvas ? canvas->gameObject()->GetComponent<Platform::UI::RectTransform>() : nullptr;
    if (rect) Platform::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, nullptr, local);
    return local;
}

void SwipeCheck::OnBeginDrag(Platform::UI::PointerEventData& eventData) { beginPosition = Local(eventData.position); }

void SwipeCheck::OnEndDrag(Platform::UI::PointerEventData& eventData) {
    const Vector2 swipe = Local(eventData.position) - beginPosition;
    // Only x counts: with a minimum of 50, a move of (-60, 30) emits -1 and (-30, 80) nothing.
    if (std::fabs(swipe.x) < minSwipeLength) return;
    swipeSubject.OnNext(swipe.x > 0.0f ? 1 : -1);
}

}  // namespace Orvik
