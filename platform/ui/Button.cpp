/*
 * Turns left clicks and submits into onClick, both through Press, which holds the one check for
 * active and interactable.
 */
#include "platform/ui/Button.h"

#include "platform/ui/UIEventObservable.h"

namespace Platform::UI {

using Platform::Reactive::Unit;

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    // Filtered here because Press knows nothing of pointer buttons.
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    ShowPressedForSubmit();
}

Platform::Reactive::Observable<Unit> Button::OnClickAsObservable() { return EventAsObservable(this, &Button::onClick); }

}  // namespace Platform::UI
