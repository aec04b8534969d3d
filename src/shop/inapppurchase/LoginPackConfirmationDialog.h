#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/Button.h"
#include "src/ui/IBack.h"

namespace Orvik::UI {
class FadeBehaviour;
}

namespace Orvik::InAppPurchase {

// Asks before a login pack is bought: true once confirmed, false once cancelled (the back key
// cancels). The first of the two decides; the information button only opens the pack's page.
class LoginPackConfirmationDialog : public Platform::Core::Behaviour, public UI::IBack {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> confirmButton;
    Platform::Core::Ref<Platform::UI::Button> cancelButton;
    Platform::Core::Ref<Platform::UI::Button> informationButton;

    LoginPackConfirmationDialog() = default;
    LoginPackConfirmationDialog(const LoginPackConfirmationDialog& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // One value, then completion; a dialog destroyed undecided answers false.
    Platform::Reactive::Observable<bool> OnClose() const { return onClose; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnInformation() const;
    Platform::Async::Task<> Show();
    Platform::Async::Task<> HideAndDestroy();
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Decide(bool confirmed);

    Platform::Reactive::AsyncSubject<bool> onClose;
    bool decided = false;
};

}  // namespace Orvik::InAppPurchase
