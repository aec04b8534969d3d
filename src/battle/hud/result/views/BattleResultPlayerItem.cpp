/*
 * Fills one participant row from a BattleResultPlayer and exposes its menu button as a stream of
 * clicks. SetRoomPlayer writes the texts and then leaves the icon to ShowRollIcon, which can also
 * be called alone. Widgets that are not set are skipped.
 */
#include "src/battle/hud/result/views/BattleResultPlayerItem.h"

#include "platform/core/GameObject.h"

namespace Orvik::Battle {

using Platform::Reactive::Observable;
using Platform::Reactive::Unit;
using SharedModels::PlayerRole;

BattleResultPlayerItem::BattleResultPlayerItem(const BattleResultPlayerItem& other)
    : Behaviour(other),
      playerName(other.playerName),
      rank(other.rank),
      rollIcon(other.rollIcon),
      menuButton(other.menuButton),
      chatSettingMenu(other.chatSettingMenu) {}

void BattleResultPlayerItem::RemapReferences(const Platform::Core::CloneMap& map) {
    playerName = map.Map(playerName.get());
    rank = map.Map(rank.get());
    rollIcon = map.Map(rollIcon.get());
    menuButton = map.Map(menuButton.get());
    chatSettingMenu = map.Map(chatSettingMenu.get());
}

Observable<Unit> BattleResultPlayerItem::OnMenuButtonClicked() const {
    auto* button = menuButton.get();
    // The empty stream lets callers subscribe without testing for a button.
    return button ? button->OnClickAsObservable() : Observable<Unit>::Empty();
}

void BattleResultPlayerItem::SetRoomPlayer(const BattleResultPlayer& player) {
    if (auto* text = playerName.get()) text->SetText(player.Name);
    // The second line shows the profile title.
    if (player.Role == PlayerRole::Survivor || player.Role == PlayerRole::Killer) {
        // For a role other than these two, the text already there stays.
        if (auto* text = rank.get()) text->SetText(player.Title);
    }
    ShowRollIcon(player);
}

void BattleResultPlayerItem::ShowRollIcon(const BattleResultPlayer& player) {
    auto* icon = rollIcon.get();
    if (!icon) return;
    // Both branches set the active state, so a row filled again with another player neither keeps
    // an old icon nor stays hidden.
    if (player.RollIconSpriteAsset.RuntimeKeyIsValid()) {
        icon->gameObject()->SetActive(true);
        // Not awaited: the row is filled at once and the sprite follows when ready.
        icon->Show(player.RollIconSpriteAsset).Forget();
    } else {
        icon->gameObject()->SetActive(false);
    }
}

void BattleResultPlayerItem::Show() { gameObject()->SetActive(true); }
void BattleResultPlayerItem::Hide() { gameObject()->SetActive(false); }

}  // namespace Orvik::Battle
