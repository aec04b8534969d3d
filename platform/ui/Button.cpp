#include "platform/ui/Button.h"

#include "platform/reactive/Disposables.h"

namespace Platform::UI {

using Platform::Reactive::Disposable;
using Platform::Reactive::DisposablePtr;
using Platform::Reactive::ObserverPtr;
using Platform::Reactive::Unit;

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

Platform::Reactive::Observable<Unit> Button::OnClickAsObservable() {
    Platform::Core::Ref<Button> self(this);
    return Platform::Reactive::Observable<Unit>::Create([self](const ObserverPtr<Unit>& observer) -> DisposablePtr {
        Button* button = self.get();
        if (!button) return Disposable::Empty();
        int id = button->onClick.AddListener([observer] { observer->OnNext(Unit{}); });
        return Disposable::Create([self, id] {
            if (auto* b = self.get()) b->onClick.RemoveListener(id);
        });
    });
}

}  // namespace Platform::UI
