/*
 * Turns button clicks into streams of answers and sets the texts before fading in. Neither answer
 * hides the dialog here; closing is a separate `Hide` call.
 */
#include "src/ui/TextInputDialog.h"

#include "platform/reactive/Operators.h"
#include "src/ui/DialogParts.h"

namespace Orvik::UI {

using Platform::Async::Task;
using Platform::Reactive::Unit;

Platform::Reactive::Observable<std::string> TextInputDialog::OnConfirm() const {
    // The stream captures a reference to the field, not the dialog, and gives an empty string once
    // the field is gone.
    Platform::Core::Ref<Platform::UI::InputField> input = inputField;
    return DialogParts::Clicks(confirmButton).Select([input](const Unit&) {
        auto* field = input.get();
        return field ? field->text() : std::string();
    });
}

Platform::Reactive::Observable<Unit> TextInputDialog::OnCancel() const { return DialogParts::Clicks(cancelButton); }

Task<> TextInputDialog::Show(const std::string& title, const std::string& message) {
    DialogParts::SetTexts(titleText, title, messageText, message);
    return FadeIn();
}

Task<> TextInputDialog::Hide() { return FadeOut(); }

Task<> TextInputDialog::OnBack(bool&) {
    // Going through the button lets `OnCancel` subscribers hear the back key as a click.
    DialogParts::RaiseClick(cancelButton);
    return Platform::Async::CompletedTask();
}

}  // namespace Orvik::UI
