#pragma once
#include "platform/reactive/ReactiveProperty.h"
#include "src/behaviour/SingletonBehaviour.h"

namespace Orvik {

// Whether the application is paused: set by pause and resume, and by losing (paused) and
// gaining (not paused) focus.
class ApplicationPauseObserver : public SingletonBehaviour<ApplicationPauseObserver> {
public:
    ApplicationPauseObserver() = default;
    ApplicationPauseObserver(const ApplicationPauseObserver& other) : SingletonBehaviour(other) {}

    // The current state to a new subscriber, then each change.
    Platform::Reactive::Observable<bool> OnPauseStateAsObservable() const { return paused_; }

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override { paused_.SetValue(paused); }
    void OnApplicationFocus(bool focused) override { paused_.SetValue(!focused); }

private:
    Platform::Reactive::ReactiveProperty<bool> paused_{false};
};

}  // namespace Orvik
