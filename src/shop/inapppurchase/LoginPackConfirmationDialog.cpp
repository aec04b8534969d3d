/*
 * Asks the player to confirm a login pack and reports the answer through onClose. Start wires the
 * buttons and fades the dialog in; a button, the back action or destruction then settles it. The
 * decided flag is shared by these paths, so listeners get one value followed by completion.
 */
#include "src/shop/inapppurchase/LoginPackConfirmationDialog.h"

#include "src/ui/DialogParts.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::InAppPurchase {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Unit;

// The flag and the subject are not copied, so each clone starts undecided with no listeners.
LoginPackConfirmationDialog::LoginPackConfirmationDialog(const LoginPackConfirmationDialog& other)
    : Behaviour(other),
      fader(other.fader),
      confirmButton(other.confirmButton),
      cancelButton(other.cancelButton),
      informationButton(other.informationButton) {}

void LoginPackConfirmationDialog::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    confirmButton = map.Map(confirmButton.get());
    cancelButton = map.Map(cancelButton.get());
    informationButton = map.Map(informationButton.get());
}

Platform::Reactive::Observable<Unit> LoginPackConfirmationDialog::OnInformation() const {
    return UI::DialogParts::Clicks(informationButton);
}

void LoginPackConfirmationDialog::Start() {
    Ref<LoginPackConfirmationDialog> self(this);
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(cancelButton).Subscribe([self](const Unit&) {
        if (auto* dialog = self.get()) dialog->Decide(false);
    }),
                              this);
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(confirmButton).Subscribe([self](const Unit&) {
        if (auto* dialog = self.get()) dialog->Decide(true);
    }),
                              this);
    Show().Forget();
}

void LoginPackConfirmationDialog::Decide(bool confirmed) {
    if (decided) return;
    // Set before anything else runs, so a second tap during the fade, or OnDestroy at its end,
    // cannot send another answer.
    decided = true;
    // The fade is started and not awaited, so listeners do not have to wait for it to finish.
    HideAndDestroy().Forget();
    onClose.OnNext(confirmed);
    onClose.OnCompleted();
}

void LoginPackConfirmationDialog::OnDestroy() {
    // Whoever waits on it never waits for ever.
    if (!decided) {
        decided = true;
        // Destruction without an answer counts as a no.
        onClose.OnNext(false);
        onClose.OnCompleted();
    }
}

Task<> LoginPackConfirmationDialog::Show() { co_await UI::DialogParts::Fade(fader, true); }

Task<> LoginPackConfirmationDialog::HideAndDestroy() {
    Ref<LoginPackConfirmationDialog> self(this);
    co_await UI::DialogParts::Fade(fader, false);
    // Something else may have destroyed the dialog during the fade, hence the second look through
    // the Ref.
    if (auto* dialog = self.get()) Platform::Core::Object::Destroy(dialog->gameObject());
}

// Going back equals cancelling. The flag passed in is left as the caller set it.
Task<> LoginPackConfirmationDialog::OnBack(bool&) {
    Decide(false);
    co_return;
}

}  // namespace Orvik::InAppPurchase
