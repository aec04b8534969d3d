/*
 * Stores the requested mode and relays back-button presses to its own subject from Awake until
 * OnDestroy, which stops the relay before completing the subject.
 */
#include "src/app/HeaderPresenter.h"

namespace Orvik {

void HeaderPresenter::SetHeaderMode(HeaderMode mode) { currentMode = mode; }

void HeaderPresenter::Awake() {
    if (auto* button = backButton.get())
        backClicks = button->OnClickAsObservable().Subscribe([subject = onBack](Platform::Reactive::Unit u) { subject.OnNext(u); });
}

void HeaderPresenter::OnDestroy() {
    if (backClicks) backClicks->Dispose();
    onBack.OnCompleted();
}

}  // namespace Orvik
