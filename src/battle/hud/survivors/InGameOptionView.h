/*
 * Declares the option view and the state it keeps between calls. Open and Close may be called from
 * outside as well as from the buttons and the back key, and they carry the whole change of state.
 * The clicks are exposed as streams: the view handles the rescue click itself, while a retire
 * click is only passed on to subscribers.
 */
#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/localization/LocalizedString.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "src/ui/IBack.h"

namespace Orvik::Battle {

class CharacterBehaviour;
class InGameOptionPanel;

// The in-battle option panel: the retire (or, once escaped, leave) button and the stuck-rescue
// button with its status. The back key opens and closes it.
class InGameOptionView : public Platform::Core::Behaviour, public UI::IBack {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Button> openButton;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    Platform::Core::Ref<Platform::UI::Button> retireButton;
    Platform::Core::Ref<Platform::UI::Button> emergencyButton;
    Platform::Core::Ref<Platform::UI::CanvasGroup> panelCanvasGroup;
    Platform::Core::Ref<InGameOptionPanel> inGameOptionPanel;
    Platform::Core::Ref<Platform::UI::Text> buttonText;
    Platform::Localization::LocalizedString retireText;
    Platform::Localization::LocalizedString leaveText;
    Platform::Core::Ref<Platform::UI::Text> emergencyButtonText;
    Platform::Core::Ref<Platform::UI::Text> emergencyButtonStatusText;

    InGameOptionView() = default;
    // The authored fields only.
    InGameOptionView(const InGameOptionView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnRetireButtonClick();
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnScrambleButtonClick();
    void Open();
    void Close();
    // Sets withSceneTransition to false and finishes at once, without waiting for the panel's
    // fade.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateEmergencyStatus(CharacterBehaviour* character);
    void SetButtonText(const Platform::Localization::LocalizedString& text);
    void SetStatus(const std::string& text);

    // Holds the status timer of the current opening; it is replaced on each change, unlike the
    // click subscriptions.
    Platform::Reactive::SerialDisposable disposable;
    // Button clicks subscribed in Awake, kept until the view is destroyed.
    Platform::Reactive::CompositeDisposable subscriptions;
};

}  // namespace Orvik::Battle
