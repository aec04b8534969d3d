/*
 * Merges the clicks of two buttons into one yes or no answer, then fades the dialog out, publishes
 * that answer and destroys the dialog.
 */
#include "src/title/AgreementDialogParts.h"

#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Title {

using Platform::Async::Task;
using Platform::Core::GameObject;
using Platform::Core::Ref;
using Platform::Reactive::Unit;

void AgreementDialogParts::ListenToFirstAnswer(Platform::Core::Component* owner, const Ref<Platform::UI::Button>& decideButton,
                                               const Ref<Platform::UI::Button>& cancelButton, Ref<UI::FadeBehaviour> fader,
                                               Ref<GameObject> dialogRoot, Platform::Reactive::AsyncSubject<bool> onClose) {
    // First() comes after the merge and so covers both buttons together: once cancel is clicked, a
    // decide during the fade is ignored and the answer stays false.
    auto answers = UI::DialogParts::Clicks(cancelButton).Select([](const Unit&) { return false; })
                       .Merge(UI::DialogParts::Clicks(decideButton).Select([](const Unit&) { return true; }))
                       .First();
    Platform::Reactive::AddTo(answers.Subscribe([fader, dialogRoot, onClose](bool answer) {
                                  Close(answer, fader, dialogRoot, onClose).Forget();
                              }),
                              owner);
}

Task<> AgreementDialogParts::Close(bool answer, Ref<UI::FadeBehaviour> fader, Ref<GameObject> dialogRoot,
                                   Platform::Reactive::AsyncSubject<bool> onClose) {
    co_await UI::DialogParts::Fade(fader, false);
    // An AsyncSubject hands out its last value only on completion, so both calls are needed for
    // subscribers to get the answer.
    onClose.OnNext(answer);
    onClose.OnCompleted();
    // The root may already have been destroyed while the fade was awaited.
    if (auto* root = dialogRoot.get()) Platform::Core::Object::Destroy(root);
}

}  // namespace Orvik::Title
