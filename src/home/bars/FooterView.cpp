/*
 * Maps a footer mode to a fade of the bar and the visibility of its two battle buttons, and passes
 * each button's clicks on as a stream.
 */
#include "src/home/bars/FooterView.h"

#include <stdexcept>
#include <string>

#include "src/ui/DialogParts.h"

namespace Orvik::Home {

using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

namespace {

// A button that is not assigned is skipped.
void SetShown(const Platform::Core::Ref<Platform::UI::Button>& button, bool shown) {
    if (auto* b = button.get()) b->gameObject()->SetActive(shown);
}

}  // namespace

// Swaps the references copied from the source for their counterparts in the clone; a button left
// out of this list would keep pointing at the source's.
void FooterView::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto* button : {&homeButton, &characterButton, &gachaButton, &shopButton, &homeBattleButton, &battleButton})
        *button = map.Map(button->get());
    fader = map.Map(fader.get());
}

void FooterView::SetFooterMode(FooterMode footerMode) {
    bool fadeIn = true;
    bool home = false;
    switch (footerMode) {
        // Keep returns before the fade, so the bar stays as the last mode left it.
        case FooterMode::Keep: return;
        case FooterMode::Disabled: fadeIn = false; break;
        case FooterMode::Home: home = true; break;
        case FooterMode::UIScene: break;
        default:
            throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'footerMode')\nActual value was " +
                                    std::to_string(static_cast<int>(footerMode)) + ".");
    }
    UI::DialogParts::Fade(fader, fadeIn).Forget();
    // Home shows this button and hides the other, UIScene does the reverse, and Disabled hides
    // both at once without waiting for the fade to end.
    SetShown(homeBattleButton, fadeIn && home);
    SetShown(battleButton, fadeIn && !home);
}

Observable<Unit> FooterView::OnHomeButtonClicked() const { return UI::DialogParts::Clicks(homeButton); }
Observable<Unit> FooterView::OnHomeBattleButtonClicked() const { return UI::DialogParts::Clicks(homeBattleButton); }
Observable<Unit> FooterView::OnBattleButtonClicked() const { return UI::DialogParts::Clicks(battleButton); }
Observable<Unit> FooterView::OnCharacterButtonClicked() const { return UI::DialogParts::Clicks(characterButton); }
Observable<Unit> FooterView::OnGachaButtonClicked() const { return UI::DialogParts::Clicks(gachaButton); }
Observable<Unit> FooterView::OnShopButtonClicked() const { return UI::DialogParts::Clicks(shopButton); }

}  // namespace Orvik::Home
