#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Title {

// The tracking-permission notice: its next button asks for the permission and closes it.
class AppTrackingTransparencyDialog : public Platform::Core::Behaviour {
public:
    AppTrackingTransparencyDialog() = default;
    // A copy takes the authored fields and a close subject of its own.
    AppTrackingTransparencyDialog(const AppTrackingTransparencyDialog& other)
        : Behaviour(other), fader(other.fader), nextButton(other.nextButton) {}

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> nextButton;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Async::Task<> Show();
    // Fades out, then publishes the close.
    Platform::Async::Task<> Hide();
    // Nothing to ask on this platform.
    Platform::Async::Task<> RequestTrackingAuthorization();
    // One unit once closed, also for a late subscriber.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnClose() const { return onClose; }

protected:
    void Start() override;

private:
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onClose;
};

}  // namespace Orvik::Title
