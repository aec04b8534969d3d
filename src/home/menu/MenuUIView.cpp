/*
 * Implements the menu view as a thin layer between the authored widgets and whoever runs the menu.
 * Visibility goes through the fade, and each button is offered as a stream of clicks, so this code
 * decides nothing about what a click opens. The references it works on are switched to the clone's
 * own objects by RemapReferences.
 */
#include "src/home/menu/MenuUIView.h"

#include "src/home/menu/ScreenParts.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Home {

using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

// A reference left out here would keep pointing at the object it was copied from, so the clone
// would listen to another menu's button.
void MenuUIView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    // The list holds pointers to the fields, so each assignment changes the field itself and not a
    // copy.
    for (auto* button : {&menuCloseButton, &rankingButton, &infoButton, &belongingsButton, &historyButton, &helpButton, &settingButton,
                         &backupButton, &supportButton, &titleBackButton})
        *button = map.Map(button->get());
}

Platform::Async::Task<> MenuUIView::Show() { return UI::DialogParts::Fade(fader, true); }

Platform::Async::Task<> MenuUIView::Hide() { return UI::DialogParts::Fade(fader, false); }

// Passes the view as the starting point of the root lookup; with no UI root above it, the view's
// own object is destroyed.
Platform::Async::Task<> MenuUIView::HideAndDestroy() { return ScreenParts::HideAndDestroyRoot(fader, *this); }

Observable<Unit> MenuUIView::OnMenuCloseButtonClicked() const { return UI::DialogParts::Clicks(menuCloseButton); }
Observable<Unit> MenuUIView::OnRankingButtonClicked() const { return UI::DialogParts::Clicks(rankingButton); }
Observable<Unit> MenuUIView::OnInfoButtonClicked() const { return UI::DialogParts::Clicks(infoButton); }
Observable<Unit> MenuUIView::OnBelongingsButtonClicked() const { return UI::DialogParts::Clicks(belongingsButton); }
Observable<Unit> MenuUIView::OnHistoryButtonClicked() const { return UI::DialogParts::Clicks(historyButton); }
Observable<Unit> MenuUIView::OnHelpButtonClicked() const { return UI::DialogParts::Clicks(helpButton); }
Observable<Unit> MenuUIView::OnSettingButtonClicked() const { return UI::DialogParts::Clicks(settingButton); }
Observable<Unit> MenuUIView::OnBackupButtonClicked() const { return UI::DialogParts::Clicks(backupButton); }
Observable<Unit> MenuUIView::OnSupportButtonClicked() const { return UI::DialogParts::Clicks(supportButton); }
Observable<Unit> MenuUIView::OnTitleBackButtonClicked() const { return UI::DialogParts::Clicks(titleBackButton); }

}  // namespace Orvik::Home
