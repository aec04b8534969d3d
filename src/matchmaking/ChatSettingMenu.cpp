/*
 * Carries the three buttons of a player menu and turns their presses into streams for whoever
 * opened it; it acts on no press itself. A copy first refers to the original's buttons, and
 * RemapReferences then points it at its own.
 */
#include "src/matchmaking/ChatSettingMenu.h"

namespace Orvik::Chat {

using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

namespace {
Observable<Unit> ClicksOf(const Platform::Core::Ref<Platform::UI::Button>& button) {
    auto* target = button.get();
    // Empty completes without giving a value, so callers can subscribe without checking for a
    // button first.
    return target ? target->OnClickAsObservable() : Observable<Unit>::Empty();
}
}  // namespace

ChatSettingMenu::ChatSettingMenu(const ChatSettingMenu& other)
    : Behaviour(other),
      viewProfileButton(other.viewProfileButton),
      blockButton(other.blockButton),
      reportButton(other.reportButton),
      BackendId(other.BackendId) {}

void ChatSettingMenu::RemapReferences(const Platform::Core::CloneMap& map) {
    viewProfileButton = map.Map(viewProfileButton.get());
    blockButton = map.Map(blockButton.get());
    reportButton = map.Map(reportButton.get());
}

Observable<Unit> ChatSettingMenu::OnViewProfileButtonClicked() const { return ClicksOf(viewProfileButton); }
Observable<Unit> ChatSettingMenu::OnBlockButtonClicked() const { return ClicksOf(blockButton); }
Observable<Unit> ChatSettingMenu::OnReportButtonClicked() const { return ClicksOf(reportButton); }

}  // namespace Orvik::Chat
