#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/data/CharacterId.h"
#include "src/data/PlayerRole.h"
#include "src/matchmaking/BattleMatchMakingCharacterSelectionPanel.h"
#include "src/matchmaking/BattleMatchMakingItemSelectionButton.h"
#include "src/matchmaking/BattleMatchMakingItemSelectionPanel.h"
#include "src/matchmaking/BattleMatchMakingRoomPlayerItem.h"
#include "src/models/PortableItemSelectionContext.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/UITemplates.h"

namespace Orvik {

class RoomPlayer;
class BattleTeamMenu;

// The panel that the matchmaking screen and the match room share: five player slots (0 is the
// local player), the character list, the two portable item slots and, on another player's slot,
// the team-member menu. It keeps only what it shows; the hosting screen stores the choices.
class BattleMatchMakingBasePanel : public Platform::Core::Behaviour {
public:
    using Item = std::shared_ptr<const PortableItemModel>;
    using Player = std::shared_ptr<RoomPlayer>;

    static constexpr int SlotCount = 5;

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<BattleMatchMakingRoomPlayerItem> mainPlayerItem;
    Platform::Core::Ref<BattleMatchMakingRoomPlayerItem> player1Item;
    Platform::Core::Ref<BattleMatchMakingRoomPlayerItem> player2Item;
    Platform::Core::Ref<BattleMatchMakingRoomPlayerItem> player3Item;
    Platform::Core::Ref<BattleMatchMakingRoomPlayerItem> player4Item;
    Platform::Core::Ref<Platform::UI::Text> roomId;
    Platform::Core::Ref<Platform::UI::Button> changeCharacterButton;
    Platform::Core::Ref<BattleMatchMakingItemSelectionButton> firstItemSelectionButton;
    Platform::Core::Ref<BattleMatchMakingItemSelectionButton> secondItemSelectionButton;
    Platform::Core::Ref<BattleMatchMakingItemSelectionPanel> itemSelectionPanel;
    Platform::Core::Ref<BattleMatchMakingCharacterSelectionPanel> characterSelectionPanel;
    // A screen root carrying a BattleTeamMenu; copied for each menu opened.
    UI::UITemplates::Template teamMenuTemplate;

    BattleMatchMakingBasePanel() = default;
    BattleMatchMakingBasePanel(const BattleMatchMakingBasePanel& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();
    // std::out_of_range for an index outside 0 to 4.
    BattleMatchMakingRoomPlayerItem* SetRoomPlayer(int index, Player roomPlayer);
    void HideRoomPlayer(int index);
    // The leader mark on that slot only; an index outside 0 to 4 clears every mark.
    void SetLeader(int leaderIndex);
    void BehaveAsLeader(bool flag);
    void SetInteractive(bool flag);
    // The room id line is hidden whatever the value.
    void SetRoomId(const std::string& value);
    void SetOwnedCharacters(const std::vector<CharacterModel>& characters,
                            const BattleMatchMakingCharacterSelectionPanel::CharacterStatusMap& characterStatusMap);
    void SetOwnedPortableItems(BattleMatchMakingItemSelectionPanel::Items items);
    void SetMainPlayerRole(SharedModels::PlayerRole role);
    // Shows the item (or nothing) on the slot's button and remembers it once the icon is on;
    // std::out_of_range (parameter "index") for any other slot value.
    Platform::Async::Task<> EquipPortableItem(PortableItemSlotIndex slot, Item item);
    void ResetInteractableSelectionButton();

    const Item& SelectedFirstItem() const { return selectedFirstItem; }
    const Item& SelectedSecondItem() const { return selectedSecondItem; }
    SharedModels::PlayerRole MainPlayerRole() const { return mainPlayerRole; }
    bool IsLeader() const { return isLeader; }
    BattleMatchMakingRoomPlayerItem* Slot(int index) const;

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnChangeCharacter() const;
    Platform::Reactive::Observable<CharacterId> OnCharacterSelect() const;
    Platform::Reactive::Observable<std::pair<PortableItemSlotIndex, Item>> OnItemDecide() const;
    Platform::Reactive::Observable<PortableItemSlotIndex> OnItemRemove() const;
    Platform::Reactive::Observable<Player> OnProfileButtonClicked() const { return onProfileButtonClicked; }
    Platform::Reactive::Observable<Player> OnTransferLeaderButtonClicked() const { return onTransferLeaderButtonClicked; }
    Platform::Reactive::Observable<Player> OnKickButtonClicked() const { return onKickClicked; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OpenItemSelection(PortableItemSlotIndex slot);
    // Opens the team-member menu over the slot; returns it, or null for the local player.
    BattleTeamMenu* OpenTeamMenu(BattleMatchMakingRoomPlayerItem* slot, const Player& player);

    std::map<int, Platform::Reactive::DisposablePtr> disposables;
    Platform::Reactive::Subject<std::pair<BattleMatchMakingRoomPlayerItem*, Player>> onRoomPlayerClicked;
    Platform::Reactive::Subject<Player> onProfileButtonClicked;
    Platform::Reactive::Subject<Player> onTransferLeaderButtonClicked;
    Platform::Reactive::Subject<Player> onKickClicked;
    Item selectedFirstItem;
    Item selectedSecondItem;
    SharedModels::PlayerRole mainPlayerRole = SharedModels::PlayerRole::Survivor;
    bool isLeader = false;
};

}  // namespace Orvik
