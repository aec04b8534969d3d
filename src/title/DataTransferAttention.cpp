/*
 * Closes a warning dialog by one path, Dismiss, for its close button, cancel button and back key,
 * and reports that refusal to subscribers, while decide clicks are only passed on to the caller.
 * Every close runs through the DialogDismissal member, so its Closing state both silences decide
 * and tells a refusal from a close started elsewhere.
 */
#include "src/title/DataTransferAttention.h"

#include "platform/reactive/Disposables.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Title {

using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

// Lists what a copy takes over; a new authored field must be added here and in RemapReferences.
// dismissal_ is left out, so a copy starts open.
DataTransferAttention::DataTransferAttention(const DataTransferAttention& other)
    : Behaviour(other),
      fader(other.fader),
      closeButton(other.closeButton),
      cancelButton(other.cancelButton),
      decideButton(other.decideButton) {}

void DataTransferAttention::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    closeButton = map.Map(closeButton.get());
    cancelButton = map.Map(cancelButton.get());
    decideButton = map.Map(decideButton.get());
}

void DataTransferAttention::Awake() {
    Ref<DataTransferAttention> self(this);
    for (const auto* button : {&closeButton, &cancelButton}) {
        // Each button counts its own first click, so close followed by cancel still calls Dismiss
        // twice; the Closing check there keeps the report single.
        Platform::Reactive::AddTo(UI::DialogParts::Clicks(*button).First().Subscribe([self](const Unit&) {
                                      if (auto* dialog = self.get()) dialog->Dismiss().Forget();
                                  }),
                                  this);
    }
}

Observable<Unit> DataTransferAttention::OnDecideButtonClicked() const {
    Ref<const DataTransferAttention> self(this);
    return UI::DialogParts::Clicks(decideButton).Where([self](const Unit&) { return self && !self->dismissal_.Closing(); });
}

Platform::Async::Task<> DataTransferAttention::Dismiss() {
    // Only a close that nothing else started counts as the player's refusal.
    bool first = !dismissal_.Closing();
    // Must follow the reading of the flag, because this call makes Closing true.
    auto closing = HideAndDestroy();
    if (first) onDismissed_.OnNext(Unit{});
    return closing;
}

Platform::Async::Task<> DataTransferAttention::Show() { return UI::DialogParts::Fade(fader, true); }

Platform::Async::Task<> DataTransferAttention::HideAndDestroy() { return dismissal_.Close(fader, gameObject()); }

Platform::Async::Task<> DataTransferAttention::OnBack(bool&) { return Dismiss(); }

}  // namespace Orvik::Title
