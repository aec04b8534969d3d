/*
 * Passes the authored parts to DialogParts for each operation and keeps no state of its own.
 */
#include "src/ui/ConfirmationDialog.h"

#include "src/ui/DialogParts.h"

namespace Orvik::UI {

using Platform::Async::Task;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

Observable<Unit> ConfirmationDialog::OnConfirm() const { return DialogParts::Clicks(confirmButton); }
Observable<Unit> ConfirmationDialog::OnCancel() const { return DialogParts::Clicks(cancelButton); }

// Not a coroutine: the texts are set before the call returns, and only the fade is left to await.
Task<> ConfirmationDialog::Show(const std::string& title, const std::string& message) {
    DialogParts::SetTexts(titleText, title, messageText, message);
    return DialogParts::Fade(fader, true);
}

Task<> ConfirmationDialog::Hide() { return DialogParts::Fade(fader, false); }

Task<> ConfirmationDialog::OnBack(bool&) {
    DialogParts::RaiseClick(cancelButton);
    return Platform::Async::CompletedTask();
}

}  // namespace Orvik::UI
