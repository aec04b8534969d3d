#include "platform/ui/ScrollRect.h"

#include <algorithm>

namespace Platform::UI {

ScrollRect::ScrollRect(const ScrollRect& other) : Behaviour(other), viewport(other.viewport), content(other.content) {}

void ScrollRect::RemapReferences(const Platform::Core::CloneMap& map) {
    viewport = map.Map(viewport.get());
    content = map.Map(content.get());
}

float ScrollRect::ViewportHeight() const {
    auto* v = viewport.get();
    return v ? v->rect().height : 0.0f;
}

float ScrollRect::ContentHeight() const {
    auto* c = content.get();
    return c ? c->rect().height : 0.0f;
}

float ScrollRect::ScrollableHeight() const { return std::max(0.0f, ContentHeight() - ViewportHeight()); }

float ScrollRect::verticalNormalizedPosition() const {
    auto* c = content.get();
    const float scrollable = ScrollableHeight();
    if (!c || scrollable <= 0.0f) return 0.0f;
    // The content hangs from the viewport's top: raising it by the whole scrollable height shows
    // its bottom.
    return std::clamp(1.0f - c->anchoredPosition().y / scrollable, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    auto* c = content.get();
    if (!c) return;
    const float p = std::clamp(value, 0.0f, 1.0f);
    auto position = c->anchoredPosition();
    position.y = (1.0f - p) * ScrollableHeight();
    c->SetAnchoredPosition(position);
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    auto* c = content.get();
    auto* v = viewport.get();
    if (!c || !v) return;
    // Pointer deltas are world pixels; the content moves in its viewport's units.
    const auto corners = v->GetWorldCorners();
    const float worldHeight = corners[1].y - corners[0].y;
    const float localHeight = v->rect().height;
    const float scale = (worldHeight > 0.0f && localHeight > 0.0f) ? worldHeight / localHeight : 1.0f;
    auto position = c->anchoredPosition();
    position.y = std::clamp(position.y + eventData.delta.y / scale, 0.0f, ScrollableHeight());
    c->SetAnchoredPosition(position);
}

}  // namespace Platform::UI
