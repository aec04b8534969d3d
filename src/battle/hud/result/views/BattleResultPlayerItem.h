#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/result/views/BattleResultPlayer.h"
#include "src/matchmaking/ChatSettingMenu.h"
#include "src/ui/AsyncSprite.h"

namespace Orvik::Battle {

// One row of the result screen: name, profile title, role icon and the row's menu.
class BattleResultPlayerItem : public Platform::Core::Behaviour {
public:
    // Authored; rollIcon may be unset.
    Platform::Core::Ref<Platform::UI::Text> playerName;
    Platform::Core::Ref<Platform::UI::Text> rank;
    Platform::Core::Ref<UI::AsyncSprite> rollIcon;
    Platform::Core::Ref<Platform::UI::Button> menuButton;
    Platform::Core::Ref<Chat::ChatSettingMenu> chatSettingMenu;

    BattleResultPlayerItem() = default;
    BattleResultPlayerItem(const BattleResultPlayerItem& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Chat::ChatSettingMenu* ChatSettingMenu() const { return chatSettingMenu.get(); }
    // Empty without a menu button.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnMenuButtonClicked() const;

    void SetRoomPlayer(const BattleResultPlayer& player);
    void ShowRollIcon(const BattleResultPlayer& player);
    void Show();
    void Hide();
};

}  // namespace Orvik::Battle
