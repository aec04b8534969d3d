#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/IBack.h"

namespace Orvik::UI {

// A question with confirm and cancel. It holds no flow: the caller shows it, waits for the first
// event it cares about, hides it and destroys it. The back key counts as cancel.
class ConfirmationDialog : public Platform::Core::Behaviour, public IBack {
public:
    // Authored.
    Platform::Core::Ref<FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> confirmButton;
    Platform::Core::Ref<Platform::UI::Button> cancelButton;
    Platform::Core::Ref<Platform::UI::Text> titleText;
    Platform::Core::Ref<Platform::UI::Text> messageText;

    void RemapReferences(const Platform::Core::CloneMap& map) override {
        fader = map.Map(fader.get());
        confirmButton = map.Map(confirmButton.get());
        cancelButton = map.Map(cancelButton.get());
        titleText = map.Map(titleText.get());
        messageText = map.Map(messageText.get());
    }

    // One element per click.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnConfirm() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCancel() const;

    // Sets the texts, then fades in.
    Platform::Async::Task<> Show(const std::string& title, const std::string& message);
    Platform::Async::Task<> Hide();
    // Raises the cancel button's click directly (even while the buttons take no input); the flag
    // is left as it is.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;
};

}  // namespace Orvik::UI
