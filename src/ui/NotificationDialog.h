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

// A notice with one OK button; the back key counts as OK.
class NotificationDialog : public Platform::Core::Behaviour, public IBack {
public:
    // Authored.
    Platform::Core::Ref<FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> okButton;
    Platform::Core::Ref<Platform::UI::Text> titleText;
    Platform::Core::Ref<Platform::UI::Text> messageText;

    void RemapReferences(const Platform::Core::CloneMap& map) override {
        fader = map.Map(fader.get());
        okButton = map.Map(okButton.get());
        titleText = map.Map(titleText.get());
        messageText = map.Map(messageText.get());
    }

    // One element per click.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnOk() const;

    Platform::Async::Task<> Show(const std::string& title, const std::string& message);
    Platform::Async::Task<> Hide();
    // Raises the OK button's click directly; the flag is left as it is.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;
};

}  // namespace Orvik::UI
