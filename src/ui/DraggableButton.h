#pragma once
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Orvik::UI {

// A button that can be dragged across its screen (the nearest UI root above it) and reports the
// screen position where it was dropped. While dragged it is not interactable, so a drag never
// ends in a click; at the drop it goes back to its place among its former parent's children.
class DraggableButton : public Platform::UI::Button,
                        public Platform::UI::IBeginDragHandler,
                        public Platform::UI::IDragHandler,
                        public Platform::UI::IEndDragHandler {
public:
    DraggableButton() = default;
    DraggableButton(const DraggableButton& other) : Button(other) {}

    Platform::Reactive::Observable<Platform::Math::Vector2> OnDrop() const { return onDrop; }

    void OnDrag(Platform::UI::PointerEventData& eventData) override;
    void OnBeginDrag(Platform::UI::PointerEventData& eventData) override;
    void OnEndDrag(Platform::UI::PointerEventData& eventData) override;

private:
    Platform::Core::Ref<Platform::Core::Transform> originalParent;
    int siblingIndex = 0;
    Platform::Core::Ref<Platform::UI::RectTransform> uiRootTransform;
    Platform::Core::Ref<Platform::UI::Canvas> uiRootCanvas;
    Platform::Reactive::Subject<Platform::Math::Vector2> onDrop;
};

}  // namespace Orvik::UI
