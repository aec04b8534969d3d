/*
 * Gives the support menu's presenter a narrow surface: streams of clicks to subscribe to and tasks
 * that fade the screen. The template fills the widget references when it builds the screen, and a
 * clone gets its own through the copy constructor followed by RemapReferences.
 */
#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Home {

// The support menu's widgets: the contact, privacy policy, terms and licence entries and the
// close button.
class SupportMenuView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    // A button added here also needs its line in the copy constructor and in RemapReferences, or
    // clones get an empty reference or one to the source's button.
    Platform::Core::Ref<Platform::UI::Button> supportMenuCloseButton;
    Platform::Core::Ref<Platform::UI::Button> contactButton;
    Platform::Core::Ref<Platform::UI::Button> privacyPolicyButton;
    Platform::Core::Ref<Platform::UI::Button> termsButton;
    Platform::Core::Ref<Platform::UI::Button> licenseButton;

    SupportMenuView() = default;
    SupportMenuView(const SupportMenuView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Async::Task<> Show();
    // Only fades, leaving the object in place, so Show can follow; after HideAndDestroy it cannot.
    Platform::Async::Task<> Hide();
    // Fades out, then destroys the object of the screen's root.
    Platform::Async::Task<> HideAndDestroy();

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnSupportMenuCloseButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnContactButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnPrivacyPolicyButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnTermsButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnLicenseButtonClicked() const;
};

}  // namespace Orvik::Home
