#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/IBack.h"

namespace Orvik::Title {

// The last question before an account deletion. Either button closes it; the confirm button takes
// taps only while the acknowledgement toggle is on.
class DeleteAccountConfirm : public Platform::Core::Behaviour, public UI::IBack {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> decideButton;
    Platform::Core::Ref<Platform::UI::Button> cancelButton;
    Platform::Core::Ref<Platform::UI::Toggle> confirmedToggle;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Async::Task<> Show();
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnDecide() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCancel() const;
    // Fades out, then destroys its own object (the screen's root).
    Platform::Async::Task<> HideAndDestroy();
    // Cancel, as a click on the cancel button.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

protected:
    void Awake() override;
};

}  // namespace Orvik::Title
