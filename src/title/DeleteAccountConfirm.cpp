/*
 * Asks a yes or no question whose two buttons each start the fade-out and are also offered as
 * click streams to the owner, who acts on the answer. The toggle drives whether the decide button
 * is interactable, and the back key is turned into a cancel click.
 */
#include "src/title/DeleteAccountConfirm.h"

#include "platform/reactive/Disposables.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Title {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

void DeleteAccountConfirm::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    decideButton = map.Map(decideButton.get());
    cancelButton = map.Map(cancelButton.get());
    confirmedToggle = map.Map(confirmedToggle.get());
}

void DeleteAccountConfirm::Awake() {
    // Listening before the owner does, so that the fade-out starts first for the same click.
    Ref<DeleteAccountConfirm> self(this);
    auto close = [self](const Unit&) {
        if (auto* dialog = self.get()) dialog->HideAndDestroy().Forget();
    };
    Platform::Reactive::AddTo(OnDecide().Subscribe(close), this);
    Platform::Reactive::AddTo(OnCancel().Subscribe(close), this);
    if (auto* toggle = confirmedToggle.get()) {
        // The handler holds a reference to the button alone and checks it at each change, so a
        // toggle event after the button is gone does nothing.
        Ref<Platform::UI::Button> decide = decideButton;
        Platform::Reactive::AddTo(toggle->OnValueChangedAsObservable().Subscribe([decide](bool on) {
                                      if (auto* button = decide.get()) button->SetInteractable(on);
                                  }),
                                  this);
    }
}

Task<> DeleteAccountConfirm::Show() { return UI::DialogParts::Fade(fader, true); }

Observable<Unit> DeleteAccountConfirm::OnDecide() const { return UI::DialogParts::Clicks(decideButton); }
Observable<Unit> DeleteAccountConfirm::OnCancel() const { return UI::DialogParts::Clicks(cancelButton); }

Task<> DeleteAccountConfirm::HideAndDestroy() { return UI::DialogParts::FadeOutAndDestroy(fader, Ref<Platform::Core::GameObject>(gameObject())); }

Task<> DeleteAccountConfirm::OnBack(bool&) {
    // Calling HideAndDestroy directly would close the view without an answer, and
    // TitleScene::AccountReset waits for one from OnDecide or OnCancel.
    UI::DialogParts::RaiseClick(cancelButton);
    return Platform::Async::CompletedTask();
}

}  // namespace Orvik::Title
