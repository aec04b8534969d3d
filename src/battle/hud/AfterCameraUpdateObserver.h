#pragma once
#include "platform/core/Component.h"
#include "platform/core/ExecutionOrder.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"

namespace Orvik::Battle {

// A process-wide component whose late notification fires each frame once the cameras have moved.
class AfterCameraUpdateObserver : public Platform::Core::Behaviour {
public:
    AfterCameraUpdateObserver() = default;
    AfterCameraUpdateObserver(const AfterCameraUpdateObserver& other) : Behaviour(other) {}

    // The live observer, made on first use on an object kept across scenes.
    static AfterCameraUpdateObserver* Instance();
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnLateUpdate() const { return onLateUpdate_; }

    int ExecutionOrder() const override;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Platform::Reactive::Subject<Platform::Reactive::Unit> onLateUpdate_;
};

}  // namespace Orvik::Battle
