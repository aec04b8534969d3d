/*
 * Holds the back window's buttons and fader and turns them into click streams and fade tasks for
 * the presenter. RemapReferences points them at a clone's own parts.
 */
#include "src/home/menu/BackWindowUIView.h"

#include "src/home/menu/ScreenParts.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Home {

using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

void BackWindowUIView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    // The list holds the addresses of the fields, so the assignment changes the fields themselves.
    // A button added to the class must be added here too, or a clone keeps the source's button.
    for (auto* button : {&windowCloseButton, &noButton, &yesButton}) *button = map.Map(button->get());
}

Platform::Async::Task<> BackWindowUIView::Show() { return UI::DialogParts::Fade(fader, true); }

Platform::Async::Task<> BackWindowUIView::Hide() { return UI::DialogParts::Fade(fader, false); }

Platform::Async::Task<> BackWindowUIView::HideAndDestroy() { return ScreenParts::HideAndDestroyRoot(fader, *this); }

Observable<Unit> BackWindowUIView::OnWindowCloseButtonClicked() const { return UI::DialogParts::Clicks(windowCloseButton); }
Observable<Unit> BackWindowUIView::OnNoButtonClicked() const { return UI::DialogParts::Clicks(noButton); }
Observable<Unit> BackWindowUIView::OnYesButtonClicked() const { return UI::DialogParts::Clicks(yesButton); }

}  // namespace Orvik::Home
