#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik {

// The small pop-up over another player's slot: the player's name and profile, transfer
// leadership, kick and close. It only reports its buttons; whoever opened it decides what they do.
// Stacked as a modal view, it fades in when the stack shows it.
class BattleTeamMenu : public Platform::Core::Behaviour, public UI::IPresenter, public UI::IBack {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Text> playerNameText;
    Platform::Core::Ref<Platform::UI::Button> profileButton;
    Platform::Core::Ref<Platform::UI::Button> transferLeaderButton;
    Platform::Core::Ref<Platform::UI::Button> kickButton;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    Platform::Core::Ref<Platform::UI::RectTransform> contentRoot;

    BattleTeamMenu() = default;
    BattleTeamMenu(const BattleTeamMenu& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnProfileButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnTransferLeaderButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnKickButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCloseButtonClicked() const;

    void SetPlayerName(const std::string& text);
    // Transfer and kick usable; profile and close are left as they are.
    void BehaveAsLeader();
    // Transfer and kick unusable; profile and close are left as they are.
    void BehaveAsMember();
    // Centres the content on the target's rectangle, in world space.
    void SetPosition(const Platform::UI::RectTransform& target);

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    // Fades out, then destroys the menu's screen object.
    Platform::Async::Task<> HideAndDestroy();
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

protected:
    void Awake() override;
};

}  // namespace Orvik
