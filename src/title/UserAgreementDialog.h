#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/IBack.h"

namespace Orvik::Title {

// The terms agreement: its first decide or cancel is its only answer; it then fades out, answers
// and destroys itself. The two reading buttons only report their clicks.
class UserAgreementDialog : public Platform::Core::Behaviour, public UI::IBack {
public:
    UserAgreementDialog() = default;
    // A copy takes the authored fields and an answer subject of its own.
    UserAgreementDialog(const UserAgreementDialog& other)
        : Behaviour(other),
          dialogRoot(other.dialogRoot),
          fader(other.fader),
          termsOfUseButton(other.termsOfUseButton),
          privacyPolicyButton(other.privacyPolicyButton),
          decideButton(other.decideButton),
          cancelButton(other.cancelButton) {}

    // Authored.
    Platform::Core::Ref<Platform::Core::GameObject> dialogRoot;
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> termsOfUseButton;
    Platform::Core::Ref<Platform::UI::Button> privacyPolicyButton;
    Platform::Core::Ref<Platform::UI::Button> decideButton;
    Platform::Core::Ref<Platform::UI::Button> cancelButton;
    // The answer, true when accepted; published once on close, also to a late subscriber.
    Platform::Reactive::AsyncSubject<bool> onClose;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Async::Task<> Show();
    Platform::Reactive::Observable<bool> OnClose() const { return onClose; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnTermsOfUseButton() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnPrivacyPolicyButton() const;
    // Cancel, as a click on the cancel button.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Orvik::Title
