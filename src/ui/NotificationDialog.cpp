/*
 * Fills in and fades the notice, and routes the back key through the OK button, so listeners of
 * OnOk handle both alike.
 */
#include "src/ui/NotificationDialog.h"

#include "src/ui/DialogParts.h"

namespace Orvik::UI {

using Platform::Async::Task;

Platform::Reactive::Observable<Platform::Reactive::Unit> NotificationDialog::OnOk() const {
    return DialogParts::Clicks(okButton);
}

Task<> NotificationDialog::Show(const std::string& title, const std::string& message) {
    // The texts are set before the fade starts, so old ones never fade in.
    DialogParts::SetTexts(titleText, title, messageText, message);
    return DialogParts::Fade(fader, true);
}

Task<> NotificationDialog::Hide() { return DialogParts::Fade(fader, false); }

Task<> NotificationDialog::OnBack(bool&) {
    DialogParts::RaiseClick(okButton);
    return Platform::Async::CompletedTask();
}

}  // namespace Orvik::UI
