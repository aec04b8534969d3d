#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Unit.h"

namespace Orvik {

// Reports back-key (Escape) presses from the input system: one unit value on the frame after the
// key went down, once per press, and none for a press made while suspended.
class BackKeyObserver : public Platform::Core::Behaviour {
public:
    BackKeyObserver() = default;
    BackKeyObserver(const BackKeyObserver& other);

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnBackKeyPressed() const;
    // Whether the key went down in the current frame; publishes changes only.
    Platform::Reactive::ReadOnlyReactiveProperty<bool> BackKeyPressed() const { return backKeyPressed_; }

    void Suspend() { *suspended_ = true; }
    void Resume() { *suspended_ = false; }
    bool Suspended() const { return *suspended_; }

protected:
    void Update() override;

private:
    Platform::Reactive::ReactiveProperty<bool> backKeyPressed_{false};
    // Shared with the streams handed out, which may outlive the component.
    std::shared_ptr<bool> suspended_ = std::make_shared<bool>(false);
};

}  // namespace Orvik
