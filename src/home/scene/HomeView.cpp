/*
 * Turns the home screen's authored buttons into click streams and shows or hides its badges. It
 * holds no state beyond its references and decides nothing itself: whoever subscribes reacts to
 * the clicks and chooses when a badge is visible.
 */
#include "src/home/scene/HomeView.h"

#include "src/ui/DialogParts.h"

namespace Orvik::Home {

using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

// A field left out here would keep pointing at the template's object after a copy, so a new
// reference needs its line too.
void HomeView::RemapReferences(const Platform::Core::CloneMap& map) {
    achievementButton = map.Map(achievementButton.get());
    achievementBadge = map.Map(achievementBadge.get());
    presentBoxButton = map.Map(presentBoxButton.get());
    presentBoxBadge = map.Map(presentBoxBadge.get());
    mirrativButton = map.Map(mirrativButton.get());
    voiceButton = map.Map(voiceButton.get());
}

Observable<Unit> HomeView::OnAchievementButtonClicked() const { return UI::DialogParts::Clicks(achievementButton); }
Observable<Unit> HomeView::OnPresentBoxButtonClicked() const { return UI::DialogParts::Clicks(presentBoxButton); }
Observable<Unit> HomeView::OnMirrativButtonClicked() const { return UI::DialogParts::Clicks(mirrativButton); }
Observable<Unit> HomeView::OnVoiceButtonClicked() const { return UI::DialogParts::Clicks(voiceButton); }

void HomeView::SetPresentBoxBadge(bool isVisible) {
    if (auto* badge = presentBoxBadge.get()) badge->SetActive(isVisible);
}

void HomeView::SetAchievementBadge(bool isVisible) {
    if (auto* badge = achievementBadge.get()) badge->SetActive(isVisible);
}

}  // namespace Orvik::Home
