/*
 * Shows which player's data is about to be backed up and passes decide on to the subscriber, while
 * close, cancel and back dismiss the dialog through dismissal_.
 */
#include "src/title/BackupConfirm.h"

#include "platform/reactive/Disposables.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Title {

using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

// Every authored reference has to be listed here; one left out would keep a clone tied to the
// original's control.
void BackupConfirm::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    closeButton = map.Map(closeButton.get());
    playerNameText = map.Map(playerNameText.get());
    playerLevelText = map.Map(playerLevelText.get());
    cancelButton = map.Map(cancelButton.get());
    decideButton = map.Map(decideButton.get());
}

void BackupConfirm::Awake() {
    Ref<BackupConfirm> self(this);
    for (const auto* button : {&closeButton, &cancelButton}) {
        Platform::Reactive::AddTo(UI::DialogParts::Clicks(*button).First().Subscribe([self](const Unit&) {
                                      if (auto* dialog = self.get()) dialog->HideAndDestroy().Forget();
                                  }),
                                  this);
    }
}

Observable<Unit> BackupConfirm::OnDecideButtonClicked() const {
    Ref<const BackupConfirm> self(this);
    // Decide does not close the dialog by itself, so further clicks keep coming through until a
    // dismissal starts.
    return UI::DialogParts::Clicks(decideButton).Where([self](const Unit&) { return self && !self->dismissal_.Closing(); });
}

// Both values arrive as finished text. The template leaves the labels blank, so this belongs
// before Show, or the dialog fades in with empty lines.
void BackupConfirm::PlayerInfoSet(const std::string& playerName, const std::string& playerLevel) {
    UI::DialogParts::SetTexts(playerNameText, playerName, playerLevelText, playerLevel);
}

Platform::Async::Task<> BackupConfirm::Show() { return UI::DialogParts::Fade(fader, true); }

Platform::Async::Task<> BackupConfirm::HideAndDestroy() { return dismissal_.Close(fader, gameObject()); }

Platform::Async::Task<> BackupConfirm::OnBack(bool&) { return HideAndDestroy(); }

}  // namespace Orvik::Title
