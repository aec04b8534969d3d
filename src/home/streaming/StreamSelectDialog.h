#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/IBack.h"

namespace Orvik::Home {

// The choice between broadcasting one's play and watching others' on the outside live-streaming
// service. It stays open until closed; the back key presses its close button.
class StreamSelectDialog : public Platform::Core::Behaviour, public UI::IBack {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> broadcastButton;
    Platform::Core::Ref<Platform::UI::Button> watchButton;
    Platform::Core::Ref<Platform::UI::Button> closeButton;

    StreamSelectDialog() = default;
    StreamSelectDialog(const StreamSelectDialog& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnBroadcastButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnWatchButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCloseButtonClicked() const;

    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();
    Platform::Async::Task<> HideAndDestroy();
    // Presses the close button; the flag stays as given.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

protected:
    void OnEnable() override;

private:
    Platform::Reactive::CompositeDisposable subscriptions;
    bool wired = false;
};

}  // namespace Orvik::Home
