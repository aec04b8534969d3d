/*
 * Places a rectangle by setting anchors, pivot, size and position together, first adding a
 * RectTransform to an object that has none.
 */
#include "src/ui/RectPlacement.h"

#include "platform/ui/RectTransform.h"

namespace Orvik::UI {

namespace {

Platform::UI::RectTransform* RectOf(Platform::Core::GameObject* go) {
    auto* rect = go->GetComponent<Platform::UI::RectTransform>();
    return rect ? rect : go->AddComponent<Platform::UI::RectTransform>();
}

}  // namespace

void RectPlacement::Pin(Platform::Core::GameObject* go, Vector2 anchor, Vector2 size, Vector2 offset) {
    auto* rect = RectOf(go);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    // Both anchors are the same point, so the size delta is the size itself.
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
}

void RectPlacement::Fill(Platform::Core::GameObject* go, float inset) {
    auto* rect = RectOf(go);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    // The delta adds to the anchored span: an inset of 10 in a parent 200 wide gives 200 - 20 =
    // 180, centred.
    rect->SetSizeDelta({-2.0f * inset, -2.0f * inset});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

void RectPlacement::Band(Platform::Core::GameObject* go, float anchorY, float height, Vector2 offset) {
    auto* rect = RectOf(go);
    rect->SetAnchorMin({0.0f, anchorY});
    rect->SetAnchorMax({1.0f, anchorY});
    // The pivot shares anchorY, so a band at 1 hangs down from the top edge.
    rect->SetPivot({0.5f, anchorY});
    rect->SetSizeDelta({0.0f, height});
    rect->SetAnchoredPosition(offset);
}

}  // namespace Orvik::UI
