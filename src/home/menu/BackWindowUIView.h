#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Home {

// The question whether to go back to the title: close, no and yes, and the window's fade.
class BackWindowUIView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> windowCloseButton;
    Platform::Core::Ref<Platform::UI::Button> noButton;
    Platform::Core::Ref<Platform::UI::Button> yesButton;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();
    // Fades out, then destroys the object of the window's UI root.
    Platform::Async::Task<> HideAndDestroy();

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnWindowCloseButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnNoButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnYesButtonClicked() const;
};

}  // namespace Orvik::Home
