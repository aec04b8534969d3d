/*
 * Shows the title view and answers its back key. Show fills in the texts and creates the
 * background before it starts the fade, and the click streams are made from the button references.
 * Those references are authored on the template, so RemapReferences has to move them to the clone
 * first.
 */
#include "src/title/TitleView.h"

#include "platform/core/Application.h"
#include "src/app/App.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Title {

using Platform::Async::Task;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

// A new reference to a widget inside the view needs a line here, or the clone would keep pointing
// at the template's widget. titleBGTemplate is left out because it lies outside the cloned tree
// and is shared.
void TitleView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    startButton = map.Map(startButton.get());
    twitterButton = map.Map(twitterButton.get());
    accountLinkButton = map.Map(accountLinkButton.get());
    titleMenuButton = map.Map(titleMenuButton.get());
    accountLinkText = map.Map(accountLinkText.get());
    versionText = map.Map(versionText.get());
}

Task<> TitleView::Show() {
    if (auto* caption = accountLinkText.get()) caption->SetText(importText);
    // Top-level, so that it is not faded or moved with the view.
    if (titleBGTemplate) background_ = Platform::Core::Instantiate(titleBGTemplate.get());
    if (auto* version = versionText.get()) version->SetText(Platform::Core::Application::version());
    return UI::DialogParts::Fade(fader, true);
}

Task<> TitleView::OnBack() {
    Quit().Forget();
    return Platform::Async::CompletedTask();
}

// Finishes at once without touching the view, so a caller must not take completion as a sign that
// it has gone.
Task<> TitleView::HideAndDestroy() { return Platform::Async::CompletedTask(); }

// Quits only if the answer is yes; otherwise the title stays as it is.
Task<> TitleView::Quit() {
    auto asking = App::Confirm(TitleTexts::QuitTitle, TitleTexts::QuitMessage);
    if (co_await asking) Platform::Core::Application::Quit();
}

Observable<Unit> TitleView::OnStartButtonClicked() const { return UI::DialogParts::Clicks(startButton); }
Observable<Unit> TitleView::OnTwitterButtonClicked() const { return UI::DialogParts::Clicks(twitterButton); }
Observable<Unit> TitleView::OnAccountLinkButtonClicked() const { return UI::DialogParts::Clicks(accountLinkButton); }
Observable<Unit> TitleView::OnTitleMenuButtonClicked() const { return UI::DialogParts::Clicks(titleMenuButton); }

}  // namespace Orvik::Title
