#pragma once
#include <memory>

#include "platform/reactive/Disposables.h"

namespace Orvik::UI {
class FadeBehaviour;
}

namespace Orvik::Battle {

class IProgression;
class InGameProgressView;

// How the progress panels follow a target: a target shows the panel at once; losing it leaves
// the panel on its last value for a second before it fades out, and a new target within that
// second keeps it shown.
class ProgressPanelBinding {
public:
    static constexpr double LingerSeconds = 1.0;

    void SetTarget(UI::FadeBehaviour& panel, InGameProgressView* progressView, std::shared_ptr<const IProgression> target);
    void Dispose() { disposable.Dispose(); }

private:
    // The pending hide timer.
    Platform::Reactive::SerialDisposable disposable;
    bool hideStarted = false;
};

}  // namespace Orvik::Battle
