#pragma once
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI {

// A selectable that reports clicks: a press and release on it with the primary button, or a
// submit while it is selected, while it is active and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<> onClick;

    // A click as a tap would make it: nothing while the button is inactive or not interactable.
    void Press();
    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks, and shows the pressed look for the fade duration.
    void OnSubmit(BaseEventData& eventData) override;

    // One element per onClick; the subscription's listener is removed when it is disposed.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnClickAsObservable();
};

}  // namespace Platform::UI
