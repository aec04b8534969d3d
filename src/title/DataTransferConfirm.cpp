/*
 * Shows a player name and level and lets the close button, the decide button and the back key all
 * end in HideAndDestroy. The DialogDismissal member turns repeated requests into one fade and one
 * destruction, so the order in which they arrive does not matter.
 */
#include "src/title/DataTransferConfirm.h"

#include "platform/reactive/Disposables.h"
#include "platform/reactive/Unit.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Title {

using Platform::Core::Ref;
using Platform::Reactive::Unit;

void DataTransferConfirm::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    closeButton = map.Map(closeButton.get());
    playerNameText = map.Map(playerNameText.get());
    playerLevelText = map.Map(playerLevelText.get());
    decideButton = map.Map(decideButton.get());
}

void DataTransferConfirm::Awake() {
    Ref<DataTransferConfirm> self(this);
    // Decide only closes this one.
    for (const auto* button : {&closeButton, &decideButton}) {
        // One subscription per button, each ending after its first click; tapping both gives two
        // HideAndDestroy calls, and the second receives the task of the first.
        Platform::Reactive::AddTo(UI::DialogParts::Clicks(*button).First().Subscribe([self](const Unit&) {
                                      if (auto* dialog = self.get()) dialog->HideAndDestroy().Forget();
                                  }),
                                  this);
    }
}

void DataTransferConfirm::PlayerInfoSet(const std::string& playerName, const std::string& playerLevel) {
    UI::DialogParts::SetTexts(playerNameText, playerName, playerLevelText, playerLevel);
}

Platform::Async::Task<> DataTransferConfirm::Show() { return UI::DialogParts::Fade(fader, true); }

Platform::Async::Task<> DataTransferConfirm::HideAndDestroy() { return dismissal_.Close(fader, gameObject()); }

Platform::Async::Task<> DataTransferConfirm::OnBack(bool&) { return HideAndDestroy(); }

}  // namespace Orvik::Title
