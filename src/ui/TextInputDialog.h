#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/IBack.h"

namespace Orvik::UI {

// A question answered with a line of text; it fades itself. The input keeps what it holds between
// shows. The back key counts as cancel.
class TextInputDialog : public FadeBehaviour, public IBack {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Button> confirmButton;
    Platform::Core::Ref<Platform::UI::Button> cancelButton;
    Platform::Core::Ref<Platform::UI::Text> titleText;
    Platform::Core::Ref<Platform::UI::Text> messageText;
    Platform::Core::Ref<Platform::UI::InputField> inputField;

    void RemapReferences(const Platform::Core::CloneMap& map) override {
        FadeBehaviour::RemapReferences(map);
        confirmButton = map.Map(confirmButton.get());
        cancelButton = map.Map(cancelButton.get());
        titleText = map.Map(titleText.get());
        messageText = map.Map(messageText.get());
        inputField = map.Map(inputField.get());
    }

    // On each confirm click, the input's text at that moment.
    Platform::Reactive::Observable<std::string> OnConfirm() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCancel() const;

    Platform::Async::Task<> Show(const std::string& title, const std::string& message);
    Platform::Async::Task<> Hide();
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;
};

}  // namespace Orvik::UI
