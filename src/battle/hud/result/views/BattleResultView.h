#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "src/battle/hud/result/views/BattleResultAnimation.h"
#include "src/battle/hud/result/views/BattleResultPlayer.h"
#include "src/battle/hud/result/views/BattleResultPlayerItem.h"
#include "src/battle/hud/result/views/PlayerResultAnimation.h"
#include "src/data/BattleResult.h"
#include "src/data/PlayerRole.h"
#include "src/login/IAuthentication.h"
#include "src/matchmaking/ChatSettingMenu.h"
#include "src/sound/BGMSwitcher.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Battle {

// The result scene's main view: five player rows (0 to 3 survivors, 4 the killer), the survivors'
// badges, the banner, the end buttons and the rows' menus, one open at most.
class BattleResultView : public Platform::Core::Behaviour {
public:
    static constexpr int KillerIndex = 4;

    // A row's menu button was pressed.
    struct OpenMenuData {
        std::string PlayerId;
        Platform::Core::Ref<Chat::ChatSettingMenu> Menu;
    };

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<BattleResultPlayerItem> player1Item;
    Platform::Core::Ref<BattleResultPlayerItem> player2Item;
    Platform::Core::Ref<BattleResultPlayerItem> player3Item;
    Platform::Core::Ref<BattleResultPlayerItem> player4Item;
    Platform::Core::Ref<BattleResultPlayerItem> killerPlayerItem;
    Platform::Core::Ref<PlayerResultAnimation> player1Result;
    Platform::Core::Ref<PlayerResultAnimation> player2Result;
    Platform::Core::Ref<PlayerResultAnimation> player3Result;
    Platform::Core::Ref<PlayerResultAnimation> player4Result;
    Platform::Core::Ref<BattleResultAnimation> battleResultAnimation;
    Platform::Core::Ref<Platform::Core::GameObject> rootBackToHomeButton;
    Platform::Core::Ref<Platform::Core::GameObject> rootNextBattleButton;
    Platform::Core::Ref<Platform::UI::Button> backToHomeButton;
    Platform::Core::Ref<Platform::UI::Button> nextBattleButton;
    Platform::Core::Ref<Platform::UI::Button> summaryButton;
    Platform::Core::Ref<Sound::BGMSwitcher> bgmSwitcher;

    BattleResultView() = default;
    BattleResultView(const BattleResultView& other);
    ~BattleResultView() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The login whose player's own row opens no menu; without one, the live login service's.
    void Inject(std::shared_ptr<Authentication::IAuthentication> authentication);

    // Empty streams for an unset button.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnBackToHomeButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnNextBattleButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnSummaryButtonClicked() const;
    Platform::Reactive::Observable<OpenMenuData> OnOpenMenu() const { return onOpenMenu.AsObservable(); }
    Platform::Reactive::Observable<std::string> OnOpenProfile() const { return onOpenProfile.AsObservable(); }

    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();
    void SetActiveButtons(bool active);

    // Fill, show and wire a row; an index outside 0 to 3 throws std::out_of_range.
    BattleResultPlayerItem* SetSurvivor(int index, const BattleResultPlayer& row);
    BattleResultPlayerItem* SetKiller(const BattleResultPlayer& row);
    // 0 to 4 (4 the killer) and 0 to 3; any other index throws std::out_of_range.
    BattleResultPlayerItem* GetItem(int index) const;
    PlayerResultAnimation* GetResultAnimation(int index) const;

    // The result music (entry 0 for a win of the viewer's side, 1 otherwise), then the banner.
    Platform::Async::Task<> PlayBattleResult(SharedModels::PlayerRole playerRole, SharedModels::BattleResult battleResult);
    // Starts the badge of survivor row index without awaiting it.
    void ShowSurvivorResult(int index, SharedModels::PlayerResult playerResult, SharedModels::PlayerRole role);
    // A second press on the same row closes its menu; the logged-in player's own row opens none.
    void OpenMenu(const OpenMenuData& data);
    Chat::ChatSettingMenu* OpenedMenu() const { return openMenu.get(); }

protected:
    void Awake() override;

private:
    BattleResultPlayerItem* Bind(BattleResultPlayerItem* item, const BattleResultPlayer& row);
    std::string LoggedInPlayerId() const;

    std::shared_ptr<Authentication::IAuthentication> authentication;

    Platform::Reactive::Subject<OpenMenuData> onOpenMenu;
    Platform::Reactive::Subject<std::string> onOpenProfile;
    Platform::Core::Ref<Chat::ChatSettingMenu> openMenu;
    Platform::Reactive::CompositeDisposable disposables;
};

}  // namespace Orvik::Battle
