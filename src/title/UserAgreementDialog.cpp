/*
 * Connects an authored dialog to shared dialog helpers: Awake hooks up the two answering buttons
 * before Start begins the fade in, while the reading buttons are exposed as click streams.
 */
#include "src/title/UserAgreementDialog.h"

#include "src/title/AgreementDialogParts.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Title {

using Platform::Async::Task;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

// A cloned dialog has to drive its own buttons and fader rather than the source's, so a new
// authored reference must be added here as well as in the copy constructor.
void UserAgreementDialog::RemapReferences(const Platform::Core::CloneMap& map) {
    dialogRoot = map.Map(dialogRoot.get());
    fader = map.Map(fader.get());
    termsOfUseButton = map.Map(termsOfUseButton.get());
    privacyPolicyButton = map.Map(privacyPolicyButton.get());
    decideButton = map.Map(decideButton.get());
    cancelButton = map.Map(cancelButton.get());
}

void UserAgreementDialog::Awake() { AgreementDialogParts::ListenToFirstAnswer(this, decideButton, cancelButton, fader, dialogRoot, onClose); }

void UserAgreementDialog::Start() { UI::DialogParts::Fade(fader, true).Forget(); }

Task<> UserAgreementDialog::Show() { return UI::DialogParts::Fade(fader, true); }

Observable<Unit> UserAgreementDialog::OnTermsOfUseButton() const { return UI::DialogParts::Clicks(termsOfUseButton); }
Observable<Unit> UserAgreementDialog::OnPrivacyPolicyButton() const { return UI::DialogParts::Clicks(privacyPolicyButton); }

Task<> UserAgreementDialog::OnBack(bool&) {
    // Back takes the same path as a press of cancel; the flag is left as the caller set it.
    UI::DialogParts::RaiseClick(cancelButton);
    return Platform::Async::CompletedTask();
}

}  // namespace Orvik::Title
