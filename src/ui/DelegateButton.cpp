/*
 * Awake subscribes once, and the handler keeps its own reference to the target, so reassigning
 * either field afterwards does not redirect the clicks.
 */
#include "src/ui/DelegateButton.h"

#include "platform/reactive/Disposables.h"

namespace Orvik::UI {

void DelegateButton::Awake() {
    auto* source = from.get();
    if (!source) return;
    Platform::Core::Ref<Platform::UI::Button> target = to;
    Platform::Reactive::AddTo(source->OnClickAsObservable().Subscribe([target](const Platform::Reactive::Unit&) {
        if (auto* t = target.get()) t->onClick.Invoke();
    }),
                              this);
}

}  // namespace Orvik::UI
