/*
 * Lifts the button out of its parent for the length of a drag, so it moves in the space of the
 * whole UI root. OnBeginDrag records where the button belongs and which space to use, OnDrag
 * follows the pointer in that space, and OnEndDrag undoes the move and publishes the drop.
 */
#include "src/ui/DraggableButton.h"

#include "platform/core/GameObject.h"
#include "src/ui/UIRoot.h"

namespace Orvik::UI {

using Platform::UI::PointerEventData;
using Platform::UI::RectTransform;

void DraggableButton::OnBeginDrag(PointerEventData&) {
    auto* parent = transform()->parent();
    auto* root = parent ? parent->gameObject()->GetComponentInParent<UIRoot>() : nullptr;
    originalParent = parent;
    // Has to be read before the reparenting below, which changes the index.
    siblingIndex = transform()->GetSiblingIndex();
    // Outside a UI root the drag stays within the root canvas.
    Platform::Core::Component* space = root;
    if (!space)
        if (auto* canvas = GetComponentInParent<Platform::UI::Canvas>()) space = canvas->rootCanvas();
    uiRootTransform = space ? space->GetComponent<RectTransform>() : nullptr;
    uiRootCanvas = root ? root->GetCanvas() : space ? space->GetComponent<Platform::UI::Canvas>() : nullptr;
    SetInteractable(false);
    if (auto* target = uiRootTransform.get()) GetComponent<RectTransform>()->SetParent(target->transform(), true);
}

void DraggableButton::OnDrag(PointerEventData& eventData) {
    if (auto* space = uiRootTransform.get())
        GetComponent<RectTransform>()->SetLocalPosition(space->InverseTransformPoint(eventData.position));
}

void DraggableButton::OnEndDrag(PointerEventData& eventData) {
    if (auto* parent = originalParent.get()) {
        GetComponent<RectTransform>()->SetParent(parent, false);
        // The index counts among the current parent's children, so it is set after the return to
        // that parent.
        transform()->SetSiblingIndex(siblingIndex);
    }
    // Listeners run with the button back in its place but not yet interactable.
    onDrop.OnNext(eventData.position);
    SetInteractable(true);
}

}  // namespace Orvik::UI
