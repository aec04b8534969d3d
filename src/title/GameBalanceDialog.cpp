/*
 * Hands both buttons, the fader, the root and the answer subject to AgreementDialogParts when it
 * awakes, and fades in from Start and Show.
 */
#include "src/title/GameBalanceDialog.h"

#include "src/title/AgreementDialogParts.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Title {

using Platform::Async::Task;

void GameBalanceDialog::RemapReferences(const Platform::Core::CloneMap& map) {
    dialogRoot = map.Map(dialogRoot.get());
    fader = map.Map(fader.get());
    decideButton = map.Map(decideButton.get());
    cancelButton = map.Map(cancelButton.get());
}

void GameBalanceDialog::Awake() { AgreementDialogParts::ListenToFirstAnswer(this, decideButton, cancelButton, fader, dialogRoot, onClose); }

void GameBalanceDialog::Start() { UI::DialogParts::Fade(fader, true).Forget(); }

Task<> GameBalanceDialog::Show() { return UI::DialogParts::Fade(fader, true); }

Task<> GameBalanceDialog::OnBack(bool&) {
    // The answer must come through the button's click, since TitleScene::GameBalanceDialog waits
    // on OnClose for it.
    UI::DialogParts::RaiseClick(cancelButton);
    return Platform::Async::CompletedTask();
}

}  // namespace Orvik::Title
