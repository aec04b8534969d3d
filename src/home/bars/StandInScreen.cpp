/*
 * Starts the fade-in and wires the close button as the screen awakes; the button and the back key
 * both end in HideAndDestroy.
 */
#include "src/home/bars/StandInScreen.h"

#include "platform/reactive/Disposables.h"
#include "src/home/menu/ScreenParts.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Home {

void StandInScreen::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    closeButton = map.Map(closeButton.get());
}

void StandInScreen::Awake() {
    // The callback looks the screen up on each click, so one that arrives after its destruction
    // does nothing.
    Platform::Core::Ref<StandInScreen> self(this);
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(closeButton).Subscribe([self](const Platform::Reactive::Unit&) {
                                  if (auto* screen = self.get()) screen->HideAndDestroy().Forget();
                              }),
                              this);
    UI::DialogParts::Fade(fader, true).Forget();
}

Platform::Async::Task<> StandInScreen::HideAndDestroy() { return ScreenParts::HideAndDestroyRoot(fader, *this); }

// The flag stays as the caller set it.
Platform::Async::Task<> StandInScreen::OnBack(bool&) { return HideAndDestroy(); }

}  // namespace Orvik::Home
