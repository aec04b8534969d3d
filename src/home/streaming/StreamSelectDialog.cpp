/*
 * Runs the streaming choice dialog from fade-in to removal. The first enable wires the close
 * button and starts the fade-in; a close click, or back through the same button, fades out and
 * destroys the object. The other two buttons are only exposed as streams and do not close it.
 */
#include "src/home/streaming/StreamSelectDialog.h"

#include "src/ui/DialogParts.h"

namespace Orvik::Home {

using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

// Leaves wired at false in the copy. If it were copied as true, the copy's OnEnable would return
// at once, with no fade-in and a dead close button.
StreamSelectDialog::StreamSelectDialog(const StreamSelectDialog& other)
    : Behaviour(other), fader(other.fader), broadcastButton(other.broadcastButton), watchButton(other.watchButton),
      closeButton(other.closeButton) {}

void StreamSelectDialog::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    for (auto* button : {&broadcastButton, &watchButton, &closeButton}) *button = map.Map(button->get());
}

Observable<Unit> StreamSelectDialog::OnBroadcastButtonClicked() const { return UI::DialogParts::Clicks(broadcastButton); }
Observable<Unit> StreamSelectDialog::OnWatchButtonClicked() const { return UI::DialogParts::Clicks(watchButton); }
Observable<Unit> StreamSelectDialog::OnCloseButtonClicked() const { return UI::DialogParts::Clicks(closeButton); }

void StreamSelectDialog::OnEnable() {
    // A later enable must not subscribe again, or one close click would start HideAndDestroy
    // twice.
    if (wired) return;
    wired = true;
    Platform::Core::Ref<StreamSelectDialog> self(this);
    Platform::Reactive::AddTo(OnCloseButtonClicked().Subscribe([self](const Unit&) {
        if (auto* dialog = self.get()) dialog->HideAndDestroy().Forget();
    }), this);
    Show().Forget();
}

Platform::Async::Task<> StreamSelectDialog::Show() { return UI::DialogParts::Fade(fader, true); }

Platform::Async::Task<> StreamSelectDialog::Hide() { return UI::DialogParts::Fade(fader, false); }

Platform::Async::Task<> StreamSelectDialog::HideAndDestroy() {
    return UI::DialogParts::FadeOutAndDestroy(fader, Platform::Core::Ref<Platform::Core::GameObject>(gameObject()));
}

// Returns a finished task, so awaiting it does not wait for the fade-out that the click starts.
Platform::Async::Task<> StreamSelectDialog::OnBack(bool&) {
    UI::DialogParts::RaiseClick(closeButton);
    return {};
}

}  // namespace Orvik::Home
