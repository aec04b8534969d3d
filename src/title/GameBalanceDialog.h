#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/Button.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/IBack.h"

namespace Orvik::Title {

// The game-balance notice: its first decide or cancel is its only answer; it then fades out,
// answers and destroys itself.
class GameBalanceDialog : public Platform::Core::Behaviour, public UI::IBack {
public:
    GameBalanceDialog() = default;
    // A copy takes the authored fields and an answer subject of its own.
    GameBalanceDialog(const GameBalanceDialog& other)
        : Behaviour(other),
          dialogRoot(other.dialogRoot),
          fader(other.fader),
          decideButton(other.decideButton),
          cancelButton(other.cancelButton) {}

    // Authored.
    Platform::Core::Ref<Platform::Core::GameObject> dialogRoot;
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> decideButton;
    Platform::Core::Ref<Platform::UI::Button> cancelButton;
    // The answer, true when accepted; published once on close, also to a late subscriber.
    Platform::Reactive::AsyncSubject<bool> onClose;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Async::Task<> Show();
    Platform::Reactive::Observable<bool> OnClose() const { return onClose; }
    // Cancel, as a click on the cancel button.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Orvik::Title
