#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "src/title/DialogDismissal.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/IBack.h"

namespace Orvik::Title {

// The warning before a backup. Close, cancel and the back key close it; decide is the caller's.
class BackupAttention : public Platform::Core::Behaviour, public UI::IBack {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    Platform::Core::Ref<Platform::UI::Button> cancelButton;
    Platform::Core::Ref<Platform::UI::Button> decideButton;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Every click of decide until the dialog starts closing.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnDecideButtonClicked() const;

    Platform::Async::Task<> Show();
    Platform::Async::Task<> HideAndDestroy();
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

protected:
    void Awake() override;

private:
    DialogDismissal dismissal_;
};

}  // namespace Orvik::Title
