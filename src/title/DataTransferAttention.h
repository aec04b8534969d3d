#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "src/title/DialogDismissal.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/IBack.h"

namespace Orvik::Title {

// The warning before a restored account takes this device over. Close, cancel and the back key
// close it and say so on OnDismissed, so that the restore can be undone; decide is the caller's.
class DataTransferAttention : public Platform::Core::Behaviour, public UI::IBack {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    Platform::Core::Ref<Platform::UI::Button> cancelButton;
    Platform::Core::Ref<Platform::UI::Button> decideButton;

    DataTransferAttention() = default;
    // A copy has a stream of its own.
    DataTransferAttention(const DataTransferAttention& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Every click of decide until the dialog starts closing.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnDecideButtonClicked() const;
    // Once, when close, cancel or the back key closed the dialog before anything else did.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnDismissed() const { return onDismissed_; }

    Platform::Async::Task<> Show();
    Platform::Async::Task<> HideAndDestroy();
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

protected:
    void Awake() override;

private:
    Platform::Async::Task<> Dismiss();

    DialogDismissal dismissal_;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onDismissed_;
};

}  // namespace Orvik::Title
