/*
 * Runs the dialog for choosing a sign-in provider. Awake wires the closing buttons and sets the
 * starting visibility; one of the two mode methods then adjusts titles and masks before Show fades
 * the dialog in. Provider clicks are only handed out as observables, so whoever opens the dialog
 * has to subscribe and start the matching flow. Close, cancel and back all end in HideAndDestroy,
 * which goes through the one dismissal_ member.
 */
#include "src/title/AccountLinkDialog.h"

#include "platform/reactive/Disposables.h"
#include "src/title/AccountLinkTexts.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Title {

using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

namespace {

// A null reference is skipped, so callers need no test of their own.
void SetActive(const Ref<Platform::Core::GameObject>& go, bool active) {
    if (auto* g = go.get()) g->SetActive(active);
}

}  // namespace

// Swaps each reference for its counterpart in the map. A reference field added to the dialog needs
// a line here too, or a clone goes on using the object it was copied from.
void AccountLinkDialog::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    linkTitle = map.Map(linkTitle.get());
    restoreTitle = map.Map(restoreTitle.get());
    signInWithAppleButton = map.Map(signInWithAppleButton.get());
    signInWithGoogleButton = map.Map(signInWithGoogleButton.get());
    signInWithFacebookButton = map.Map(signInWithFacebookButton.get());
    alreadyLinkedWithAppleMask = map.Map(alreadyLinkedWithAppleMask.get());
    alreadyLinkedWithGoogleMask = map.Map(alreadyLinkedWithGoogleMask.get());
    alreadyLinkedWithFacebookMask = map.Map(alreadyLinkedWithFacebookMask.get());
    closeButton = map.Map(closeButton.get());
    selectText = map.Map(selectText.get());
    cancelButton = map.Map(cancelButton.get());
}

void AccountLinkDialog::Awake() {
    // The handlers hold a Ref instead of a bare this, so a late click finds null once the dialog
    // is gone. First ends each button's subscription after one click.
    Ref<AccountLinkDialog> self(this);
    for (const auto* button : {&closeButton, &cancelButton}) {
        Platform::Reactive::AddTo(UI::DialogParts::Clicks(*button).First().Subscribe([self](const Unit&) {
                                      if (auto* dialog = self.get()) dialog->HideAndDestroy().Forget();
                                  }),
                                  this);
    }
    // Sign in with Apple is not offered from this dialog.
    if (auto* apple = signInWithAppleButton.get()) apple->gameObject()->SetActive(false);
    // Restore mode relies on the masks starting hidden, because BehaveAsRestore does not touch
    // them.
    SetActive(alreadyLinkedWithAppleMask, false);
    SetActive(alreadyLinkedWithGoogleMask, false);
    SetActive(alreadyLinkedWithFacebookMask, false);
}

Observable<Unit> AccountLinkDialog::OnSignInWithAppleButtonClicked() const { return UI::DialogParts::Clicks(signInWithAppleButton); }
Observable<Unit> AccountLinkDialog::OnSignInWithGoogleButtonClicked() const { return UI::DialogParts::Clicks(signInWithGoogleButton); }
Observable<Unit> AccountLinkDialog::OnSignInWithFacebookButtonClicked() const {
    return UI::DialogParts::Clicks(signInWithFacebookButton);
}

void AccountLinkDialog::BehaveAsBackUp(const Platform::Backend::UserAccountInfo& userAccountInfo) {
    SetActive(linkTitle, true);
    SetActive(restoreTitle, false);
    if (auto* text = selectText.get()) text->SetText(AccountLinkTexts::BackupSelect);
    // Mask and button follow the same flag in both directions: a linked provider is covered and
    // disabled, and a later call with that provider absent uncovers and enables it again.
    auto mark = [](const Ref<Platform::Core::GameObject>& mask, const Ref<Platform::UI::Button>& button, bool linked) {
        SetActive(mask, linked);
        if (auto* b = button.get()) b->SetInteractable(!linked);
    };
    mark(alreadyLinkedWithAppleMask, signInWithAppleButton, userAccountInfo.AppleAccountInfo.has_value());
    mark(alreadyLinkedWithGoogleMask, signInWithGoogleButton, userAccountInfo.GoogleInfo.has_value());
    mark(alreadyLinkedWithFacebookMask, signInWithFacebookButton, userAccountInfo.FacebookInfo.has_value());
}

void AccountLinkDialog::BehaveAsRestore() {
    SetActive(linkTitle, false);
    SetActive(restoreTitle, true);
}

Platform::Async::Task<> AccountLinkDialog::Show() { return UI::DialogParts::Fade(fader, true); }

Platform::Async::Task<> AccountLinkDialog::HideAndDestroy() { return dismissal_.Close(fader, gameObject()); }

// The caller's flag stays as it was, since going back only closes this dialog.
Platform::Async::Task<> AccountLinkDialog::OnBack(bool&) { return HideAndDestroy(); }

}  // namespace Orvik::Title
