/*
 * Converts between the content's place in its viewport and a normalized position, with the same
 * helpers for both directions. Reads measure the two rectangles afresh, and writes shift the
 * content's anchored position by the gap between where it is and where it should be. Dragging is a
 * vertical read followed by a write. The arithmetic happens in the viewport's local space, which
 * is why the content has to be its direct child.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

namespace Platform::UI {

// The copy starts with the source's references; RemapReferences then replaces them through the
// clone map.
ScrollRect::ScrollRect(const ScrollRect& other) : Behaviour(other), viewport(other.viewport), content(other.content) {}

void ScrollRect::RemapReferences(const Platform::Core::CloneMap& map) {
    viewport = map.Map(viewport.get());
    content = map.Map(content.get());
}

namespace {
// The two directions share one rule: 0 with the content's low edge (bottom or left) at the
// viewport's, 1 with its high edge at the viewport's.
enum class Axis { Across, Up };

float Size(const RectTransform* transform, Axis axis) {
    if (!transform) return 0.0f;
    const auto rect = transform->rect();
    return axis == Axis::Across ? rect.width : rect.height;
}

float Scrollable(const RectTransform* viewport, const RectTransform* content, Axis axis) {
    // Content of 500 in a viewport of 200 can move 300; content of 150 gives 0, not -50. A missing
    // rectangle counts as size 0.
    return std::max(0.0f, Size(content, axis) - Size(viewport, axis));
}

// How far the content's low edge lies beyond the viewport's, in the viewport's units.
float Beyond(const RectTransform& viewport, const RectTransform& content, Axis axis) {
    // The content's pivot in viewport space; adding its rectangle's low edge gives that edge in
    // the same space. With the viewport's edge at -100, the pivot at 50 and the content's edge 250
    // below its pivot, the content starts at -200, so 100 lies beyond.
    const auto at = content.localPosition();
    return axis == Axis::Across ? viewport.rect().x - (at.x + content.rect().x) : viewport.rect().y - (at.y + content.rect().y);
}

float NormalizedPosition(const RectTransform* viewport, const RectTransform* content, Axis axis) {
    const float scrollable = Scrollable(viewport, content, axis);
    // Leaves before the division, which would otherwise divide by zero when both sizes match.
    if (!content || !viewport || scrollable <= 0.0f) return 0.0f;
    return std::clamp(Beyond(*viewport, *content, axis) / scrollable, 0.0f, 1.0f);
}

void SetNormalizedPosition(const RectTransform* viewport, RectTransform* content, Axis axis, float value) {
    if (!content || !viewport) return;
    // Raising the content by some amount lowers Beyond by the same amount, so adding present minus
    // wanted lands it exactly. With 300 scrollable, value 0.5 wants 150; if 100 lies beyond now,
    // the position changes by -50. With nothing to scroll, wanted is 0 and the low edges are lined
    // up.
    const float wanted = std::clamp(value, 0.0f, 1.0f) * Scrollable(viewport, content, axis);
    auto position = content->anchoredPosition();
    (axis == Axis::Across ? position.x : position.y) += Beyond(*viewport, *content, axis) - wanted;
    content->SetAnchoredPosition(position);
}
}  // namespace

float ScrollRect::ViewportHeight() const { return Size(viewport.get(), Axis::Up); }
float ScrollRect::ContentHeight() const { return Size(content.get(), Axis::Up); }
float ScrollRect::ScrollableHeight() const { return Scrollable(viewport.get(), content.get(), Axis::Up); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedPosition(viewport.get(), content.get(), Axis::Up); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(viewport.get(), content.get(), Axis::Up, value); }

float ScrollRect::ViewportWidth() const { return Size(viewport.get(), Axis::Across); }
float ScrollRect::ContentWidth() const { return Size(content.get(), Axis::Across); }
float ScrollRect::ScrollableWidth() const { return Scrollable(viewport.get(), content.get(), Axis::Across); }
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedPosition(viewport.get(), content.get(), Axis::Across); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition(viewport.get(), content.get(), Axis::Across, value);
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    auto* v = viewport.get();
    const float scrollable = ScrollableHeight();
    if (!v || !content.get() || scrollable <= 0.0f) return;
    // Pointer deltas are world pixels; the content moves in its viewport's units.
    const auto corners = v->GetWorldCorners();
    const float worldHeight = corners[1].y - corners[0].y;
    const float localHeight = v->rect().height;
    // World pixels per viewport unit. A viewport 200 units high that covers 400 pixels gives 2, so
    // a drag of 30 pixels is 15 units, and with 300 scrollable the position falls by 0.05.
    const float scale = (worldHeight > 0.0f && localHeight > 0.0f) ? worldHeight / localHeight : 1.0f;
    // Dragging up raises the content towards its bottom end.
    SetVerticalNormalizedPosition(verticalNormalizedPosition() - eventData.delta.y / scale / scrollable);
}

}  // namespace Platform::UI
