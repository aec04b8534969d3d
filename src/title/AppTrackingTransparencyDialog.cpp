/*
 * Shows a notice whose next button starts the permission request and, without waiting for it,
 * fades the notice out and publishes the close.
 */
#include "src/title/AppTrackingTransparencyDialog.h"

#include "platform/reactive/Disposables.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Title {

using Platform::Async::Task;
using Platform::Core::Ref;

// Points a clone at its own fader and button; without this it would fade and listen to the
// original's.
void AppTrackingTransparencyDialog::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    nextButton = map.Map(nextButton.get());
}

void AppTrackingTransparencyDialog::Start() {
    Ref<AppTrackingTransparencyDialog> self(this);
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(nextButton).Subscribe([self](const Platform::Reactive::Unit&) {
                                  auto* dialog = self.get();
                                  if (!dialog) return;
                                  dialog->RequestTrackingAuthorization().Forget();
                                  dialog->Hide().Forget();
                              }),
                              this);
}

Task<> AppTrackingTransparencyDialog::Show() { return UI::DialogParts::Fade(fader, true); }

Task<> AppTrackingTransparencyDialog::Hide() {
    // Taken before the fade so that nothing after the await reads a member, as the dialog may be
    // destroyed by then.
    auto close = onClose;
    co_await UI::DialogParts::Fade(fader, false);
    close.OnNext(Platform::Reactive::Unit{});
    close.OnCompleted();
}

Task<> AppTrackingTransparencyDialog::RequestTrackingAuthorization() { return Platform::Async::CompletedTask(); }

}  // namespace Orvik::Title
