/*
 * Dismisses the warning on close, cancel or back through one shared dismissal_, whose closing
 * state also silences decide, and leaves acting on decide to the subscriber.
 */
#include "src/title/BackupAttention.h"

#include "platform/reactive/Disposables.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Title {

using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

void BackupAttention::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    closeButton = map.Map(closeButton.get());
    cancelButton = map.Map(cancelButton.get());
    decideButton = map.Map(decideButton.get());
}

void BackupAttention::Awake() {
    Ref<BackupAttention> self(this);
    // First() applies to each button separately, and AddTo ties both subscriptions to the dialog's
    // lifetime.
    for (const auto* button : {&closeButton, &cancelButton}) {
        Platform::Reactive::AddTo(UI::DialogParts::Clicks(*button).First().Subscribe([self](const Unit&) {
                                      if (auto* dialog = self.get()) dialog->HideAndDestroy().Forget();
                                  }),
                                  this);
    }
}

Observable<Unit> BackupAttention::OnDecideButtonClicked() const {
    Ref<const BackupAttention> self(this);
    // Tested on every click, not at subscription: a decide tapped while cancel is fading the
    // dialog out is dropped. The Ref turns the filter false once the dialog is gone.
    return UI::DialogParts::Clicks(decideButton).Where([self](const Unit&) { return self && !self->dismissal_.Closing(); });
}

Platform::Async::Task<> BackupAttention::Show() { return UI::DialogParts::Fade(fader, true); }

Platform::Async::Task<> BackupAttention::HideAndDestroy() { return dismissal_.Close(fader, gameObject()); }

// The flag is left as the caller set it.
Platform::Async::Task<> BackupAttention::OnBack(bool&) { return HideAndDestroy(); }

}  // namespace Orvik::Title
