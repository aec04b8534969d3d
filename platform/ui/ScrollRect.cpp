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

namespace {
// The content's bottom edge below the viewport's, in the viewport's units.
float Lowered(const RectTransform& viewport, const RectTransform& content) {
    const float contentBottom = content.localPosition().y + content.rect().y;
    return viewport.rect().y - contentBottom;
}
}  // namespace

float ScrollRect::verticalNormalizedPosition() const {
    auto* c = content.get();
    auto* v = viewport.get();
    const float scrollable = ScrollableHeight();
    if (!c || !v || scrollable <= 0.0f) return 0.0f;
    return std::clamp(Lowered(*v, *c) / scrollable, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    auto* c = content.get();
    auto* v = viewport.get();
    if (!c || !v) return;
    const float wanted = std::clamp(value, 0.0f, 1.0f) * ScrollableHeight();
    auto position = c->anchoredPosition();
    position.y += Lowered(*v, *c) - wanted;
    c->SetAnchoredPosition(position);
}

float ScrollRect::ViewportWidth() const {
    auto* v = viewport.get();
    return v ? v->rect().width : 0.0f;
}

float ScrollRect::ContentWidth() const {
    auto* c = content.get();
    return c ? c->rect().width : 0.0f;
}

float ScrollRect::ScrollableWidth() const { return std::max(0.0f, ContentWidth() - ViewportWidth()); }

namespace {
// How far the content's left edge lies left of the viewport's, in the viewport's units.
float Shifted(const RectTransform& viewport, const RectTransform& content) {
    const float contentLeft = content.localPosition().x + content.rect().x;
    return viewport.rect().x - contentLeft;
}
}  // namespace

float ScrollRect::horizontalNormalizedPosition() const {
    auto* c = content.get();
    auto* v = viewport.get();
    const float scrollable = ScrollableWidth();
    if (!c || !v || scrollable <= 0.0f) return 0.0f;
    return std::clamp(Shifted(*v, *c) / scrollable, 0.0f, 1.0f);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    auto* c = content.get();
    auto* v = viewport.get();
    if (!c || !v) return;
    const float wanted = std::clamp(value, 0.0f, 1.0f) * ScrollableWidth();
    auto position = c->anchoredPosition();
    position.x += Shifted(*v, *c) - wanted;
    c->SetAnchoredPosition(position);
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    auto* v = viewport.get();
    const float scrollable = ScrollableHeight();
    if (!v || !content.get() || scrollable <= 0.0f) return;
    // Pointer deltas are world pixels; the content moves in its viewport's units.
    const auto corners = v->GetWorldCorners();
    const float worldHeight = corners[1].y - corners[0].y;
    const float localHeight = v->rect().height;
    const float scale = (worldHeight > 0.0f && localHeight > 0.0f) ? worldHeight / localHeight : 1.0f;
    // Dragging up raises the content towards its bottom end.
    SetVerticalNormalizedPosition(verticalNormalizedPosition() - eventData.delta.y / scale / scrollable);
}

}  // namespace Platform::UI
