#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI {

// A scroll list: a content rectangle, a direct child of its viewport, moved up and down by
// dragging. The normalized position is 0 with the content's bottom edge at the viewport's bottom
// edge and 1 with its top edge at the viewport's top edge, however the content is anchored. Across,
// 0 puts the content's left edge at the viewport's and 1 its right edge at the viewport's.
class ScrollRect : public Platform::Core::Behaviour, public IDragHandler {
public:
    // Authored.
    Platform::Core::Ref<RectTransform> viewport;
    Platform::Core::Ref<RectTransform> content;

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    float ViewportHeight() const;
    float ContentHeight() const;
    // How far the content can move: max(0, content height - viewport height).
    float ScrollableHeight() const;

    // 0 when nothing can scroll.
    float verticalNormalizedPosition() const;
    // Clamped to 0..1.
    void SetVerticalNormalizedPosition(float value);

    float ViewportWidth() const;
    float ContentWidth() const;
    float ScrollableWidth() const;
    // 0 when nothing can scroll across.
    float horizontalNormalizedPosition() const;
    // Clamped to 0..1.
    void SetHorizontalNormalizedPosition(float value);

    void OnDrag(PointerEventData& eventData) override;
};

}  // namespace Platform::UI
