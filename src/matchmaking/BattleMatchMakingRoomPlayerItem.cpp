/*
 * Shows one player's data in a slot and passes on the slot's clicks. SetRoomPlayer fills the
 * texts, icons and ready mark, while the leader mark is set apart from it through SetLeader.
 * Cloning takes two steps: the copy constructor takes over the references, and RemapReferences
 * then points them at the clone's own parts.
 */
#include "src/matchmaking/BattleMatchMakingRoomPlayerItem.h"

#include "src/matchmaking/RoomPlayer.h"
#include "src/ui/DialogParts.h"

namespace Orvik {

// Until RemapReferences has run, these references still name the source's parts. A new reference
// field belongs in both places: left out here it is empty in a clone, left out there it keeps
// pointing at the source slot.
BattleMatchMakingRoomPlayerItem::BattleMatchMakingRoomPlayerItem(const BattleMatchMakingRoomPlayerItem& other)
    : Behaviour(other),
      playerName(other.playerName),
      rank(other.rank),
      readyImage(other.readyImage),
      rollIcon(other.rollIcon),
      profileIcon(other.profileIcon),
      button(other.button),
      menuAnchor(other.menuAnchor),
      leaderIcon(other.leaderIcon) {}

void BattleMatchMakingRoomPlayerItem::RemapReferences(const Platform::Core::CloneMap& map) {
    playerName = map.Map(playerName.get());
    rank = map.Map(rank.get());
    readyImage = map.Map(readyImage.get());
    rollIcon = map.Map(rollIcon.get());
    profileIcon = map.Map(profileIcon.get());
    button = map.Map(button.get());
    menuAnchor = map.Map(menuAnchor.get());
    leaderIcon = map.Map(leaderIcon.get());
}

void BattleMatchMakingRoomPlayerItem::SetRoomPlayer(const RoomPlayer& roomPlayer) {
    if (auto* text = playerName.get()) text->SetText(roomPlayer.Name);
    if (auto* text = rank.get()) text->SetText(roomPlayer.TitleText);
    if (auto* icon = profileIcon.get()) icon->Set(roomPlayer.ProfileIconId, roomPlayer.ProfileFrameId).Forget();
    if (auto* icon = rollIcon.get()) {
        const bool valid = roomPlayer.RollIconSpriteAsset.RuntimeKeyIsValid();
        // Hiding the object on an invalid key keeps the previous player's icon from staying in
        // view in a reused slot.
        icon->gameObject()->SetActive(valid);
        if (valid) icon->Show(roomPlayer.RollIconSpriteAsset).Forget();
    }
    SetReady(roomPlayer.Ready());
}

void BattleMatchMakingRoomPlayerItem::Show() { gameObject()->SetActive(true); }
void BattleMatchMakingRoomPlayerItem::Hide() { gameObject()->SetActive(false); }

void BattleMatchMakingRoomPlayerItem::SetLeader(bool flag) {
    if (auto* mark = leaderIcon.get()) mark->SetActive(flag);
}

void BattleMatchMakingRoomPlayerItem::SetReady(bool flag) {
    if (auto* mark = readyImage.get()) mark->SetActive(flag);
}

Platform::Reactive::Observable<Platform::Reactive::Unit> BattleMatchMakingRoomPlayerItem::OnClicked() const {
    return UI::DialogParts::Clicks(button);
}

Platform::UI::RectTransform* BattleMatchMakingRoomPlayerItem::MenuAnchor() const {
    if (auto* anchor = menuAnchor.get()) return anchor;
    return GetComponent<Platform::UI::RectTransform>();
}

}  // namespace Orvik
