/*
 * Logs the pause state on start and at each change.
 */
#include "src/behaviour/ApplicationPauseObserver.h"

#include "platform/core/Debug.h"
#include "platform/reactive/Disposables.h"

namespace Orvik {

void ApplicationPauseObserver::Start() {
    auto logging = OnPauseStateAsObservable().Subscribe([](bool paused) {
        Platform::Core::Debug::Log(std::string("Paused? ") + (paused ? "True" : "False"));
    });
    // Ties the subscription to this component, so logging ends with it.
    Platform::Reactive::AddTo(logging, this);
}

}  // namespace Orvik
