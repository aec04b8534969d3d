#pragma once
#include "platform/async/Task.h"
#include "platform/backend/AccountModels.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/title/DialogDismissal.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/IBack.h"

namespace Orvik::Title {

// The choice of sign-in provider: in backup mode (the home menu) it masks the providers the account
// already holds; in restore mode (the title screen) it masks nothing. Sign in with Apple is never
// offered: its button is hidden when the dialog is made. Close, cancel and the back key close it.
class AccountLinkDialog : public Platform::Core::Behaviour, public UI::IBack {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::Core::GameObject> linkTitle;
    Platform::Core::Ref<Platform::Core::GameObject> restoreTitle;
    Platform::Core::Ref<Platform::UI::Button> signInWithAppleButton;
    Platform::Core::Ref<Platform::UI::Button> signInWithGoogleButton;
    Platform::Core::Ref<Platform::UI::Button> signInWithFacebookButton;
    Platform::Core::Ref<Platform::Core::GameObject> alreadyLinkedWithAppleMask;
    Platform::Core::Ref<Platform::Core::GameObject> alreadyLinkedWithGoogleMask;
    Platform::Core::Ref<Platform::Core::GameObject> alreadyLinkedWithFacebookMask;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    Platform::Core::Ref<Platform::UI::Text> selectText;
    Platform::Core::Ref<Platform::UI::Button> cancelButton;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Every click of that provider's button.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnSignInWithAppleButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnSignInWithGoogleButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnSignInWithFacebookButtonClicked() const;

    // A provider the account info holds is masked and cannot be chosen; may be called again.
    void BehaveAsBackUp(const Platform::Backend::UserAccountInfo& userAccountInfo);
    // Only the title changes.
    void BehaveAsRestore();

    Platform::Async::Task<> Show();
    Platform::Async::Task<> HideAndDestroy();
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

protected:
    void Awake() override;

private:
    DialogDismissal dismissal_;
};

}  // namespace Orvik::Title
