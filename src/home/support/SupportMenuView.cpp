/*
 * Carries out the support menu's fades and click streams by passing its widget references to
 * shared helpers. It takes no decisions itself: the presenter subscribes to the streams and calls
 * the fades. Cloning takes two steps, the copy constructor and then RemapReferences.
 */
#include "src/home/support/SupportMenuView.h"

#include "src/home/menu/ScreenParts.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Home {

using Platform::Async::Task;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

// The copied references still point at the source's widgets; they are right for a clone only after
// RemapReferences.
SupportMenuView::SupportMenuView(const SupportMenuView& other)
    : Behaviour(other),
      fader(other.fader),
      supportMenuCloseButton(other.supportMenuCloseButton),
      contactButton(other.contactButton),
      privacyPolicyButton(other.privacyPolicyButton),
      termsButton(other.termsButton),
      licenseButton(other.licenseButton) {}

// Swaps each reference for its counterpart in the clone. A field left out here would keep the
// clone listening to, or fading, the source's widget.
void SupportMenuView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    supportMenuCloseButton = map.Map(supportMenuCloseButton.get());
    contactButton = map.Map(contactButton.get());
    privacyPolicyButton = map.Map(privacyPolicyButton.get());
    termsButton = map.Map(termsButton.get());
    licenseButton = map.Map(licenseButton.get());
}

Task<> SupportMenuView::Show() { return UI::DialogParts::Fade(fader, true); }
Task<> SupportMenuView::Hide() { return UI::DialogParts::Fade(fader, false); }

// Passes the view itself along, since the helper has to find the root to destroy as well as fade
// it.
Task<> SupportMenuView::HideAndDestroy() {
    return ScreenParts::HideAndDestroyRoot(fader, *this);
}

Observable<Unit> SupportMenuView::OnSupportMenuCloseButtonClicked() const { return UI::DialogParts::Clicks(supportMenuCloseButton); }
Observable<Unit> SupportMenuView::OnContactButtonClicked() const { return UI::DialogParts::Clicks(contactButton); }
Observable<Unit> SupportMenuView::OnPrivacyPolicyButtonClicked() const { return UI::DialogParts::Clicks(privacyPolicyButton); }
Observable<Unit> SupportMenuView::OnTermsButtonClicked() const { return UI::DialogParts::Clicks(termsButton); }
Observable<Unit> SupportMenuView::OnLicenseButtonClicked() const { return UI::DialogParts::Clicks(licenseButton); }

}  // namespace Orvik::Home
