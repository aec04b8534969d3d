#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/title/DialogDismissal.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/IBack.h"

namespace Orvik::Title {

// The player's name and level before a backup links them. Close, cancel and the back key close it;
// decide is the caller's and may be tapped again after a failed try.
class BackupConfirm : public Platform::Core::Behaviour, public UI::IBack {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    Platform::Core::Ref<Platform::UI::Text> playerNameText;
    Platform::Core::Ref<Platform::UI::Text> playerLevelText;
    Platform::Core::Ref<Platform::UI::Button> cancelButton;
    Platform::Core::Ref<Platform::UI::Button> decideButton;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Every click of decide until the dialog starts closing.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnDecideButtonClicked() const;
    // Both strings go in unchanged.
    void PlayerInfoSet(const std::string& playerName, const std::string& playerLevel);

    Platform::Async::Task<> Show();
    Platform::Async::Task<> HideAndDestroy();
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

protected:
    void Awake() override;

private:
    DialogDismissal dismissal_;
};

}  // namespace Orvik::Title
