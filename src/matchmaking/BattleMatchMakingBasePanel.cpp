/*
 * Drives the shared room panel: it fills the player slots, opens the character list, the item
 * popup and the team menu, and passes the player's choices on as observables. Awake wires the
 * child widgets once, while SetRoomPlayer wires one click subscription per slot and replaces it
 * when the slot's player changes. Slot clicks go through onRoomPlayerClicked to OpenTeamMenu,
 * whose buttons publish on the profile, transfer and kick subjects. Item choices from the popup go
 * to EquipPortableItem, which updates the button first and the remembered item second. Handlers
 * hold a Ref to the panel and check it, since the panel may be gone when they run.
 */
#include "src/matchmaking/BattleMatchMakingBasePanel.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/core/Debug.h"
#include "src/matchmaking/BattleTeamMenu.h"
#include "src/matchmaking/RoomPlayer.h"
#include "src/ui/DialogParts.h"
#include "src/ui/IUIApp.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

// Copies the authored references alone. Subscriptions, subjects, selected items, role and leader
// flag start fresh, so a clone does not report to the subscribers of its source or dispose its
// subscriptions. A new authored field must be added here and, if it points inside the cloned
// hierarchy, in RemapReferences too.
BattleMatchMakingBasePanel::BattleMatchMakingBasePanel(const BattleMatchMakingBasePanel& other)
    : Behaviour(other),
      fader(other.fader),
      mainPlayerItem(other.mainPlayerItem),
      player1Item(other.player1Item),
      player2Item(other.player2Item),
      player3Item(other.player3Item),
      player4Item(other.player4Item),
      roomId(other.roomId),
      changeCharacterButton(other.changeCharacterButton),
      firstItemSelectionButton(other.firstItemSelectionButton),
      secondItemSelectionButton(other.secondItemSelectionButton),
      itemSelectionPanel(other.itemSelectionPanel),
      characterSelectionPanel(other.characterSelectionPanel),
      teamMenuTemplate(other.teamMenuTemplate) {}

// Points the copied references at the clone's own children. teamMenuTemplate is left out, so
// source and clone make their menus from the same template.
void BattleMatchMakingBasePanel::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    mainPlayerItem = map.Map(mainPlayerItem.get());
    player1Item = map.Map(player1Item.get());
    player2Item = map.Map(player2Item.get());
    player3Item = map.Map(player3Item.get());
    player4Item = map.Map(player4Item.get());
    roomId = map.Map(roomId.get());
    changeCharacterButton = map.Map(changeCharacterButton.get());
    firstItemSelectionButton = map.Map(firstItemSelectionButton.get());
    secondItemSelectionButton = map.Map(secondItemSelectionButton.get());
    itemSelectionPanel = map.Map(itemSelectionPanel.get());
    characterSelectionPanel = map.Map(characterSelectionPanel.get());
}

void BattleMatchMakingBasePanel::Awake() {
    // Starts at 1: the local player's slot 0 keeps its authored visibility, and the others stay
    // hidden until SetRoomPlayer shows them.
    for (int index = 1; index < SlotCount; ++index)
        if (auto* slot = Slot(index)) slot->Hide();

    Platform::Core::Ref<BattleMatchMakingBasePanel> self(this);
    // Ties each subscription made in Awake to the panel's lifetime. The per-slot ones are kept in
    // disposables instead, because they must be replaceable one by one.
    auto keep = [this](const Platform::Reactive::DisposablePtr& subscription) { Platform::Reactive::AddTo(subscription, this); };

    keep(UI::DialogParts::Clicks(changeCharacterButton).Subscribe([self](const Unit&) {
        if (auto* panel = self.get(); panel && panel->characterSelectionPanel) panel->characterSelectionPanel->Show();
    }));
    if (auto* list = characterSelectionPanel.get()) {
        keep(list->OnDecide().Subscribe([self](const Unit&) {
            if (auto* panel = self.get(); panel && panel->characterSelectionPanel) panel->characterSelectionPanel->Hide();
        }));
    }
    if (auto* button = firstItemSelectionButton.get()) {
        keep(button->OnClick().Subscribe([self](const Unit&) {
            // The popup is told which slot it edits, and the same slot value comes back with its
            // OnDecide and OnRemove events.
            if (auto* panel = self.get()) panel->OpenItemSelection(PortableItemSlotIndex::First);
        }));
    }
    if (auto* button = secondItemSelectionButton.get()) {
        keep(button->OnClick().Subscribe([self](const Unit&) {
            if (auto* panel = self.get()) panel->OpenItemSelection(PortableItemSlotIndex::Second);
        }));
    }
    if (auto* popup = itemSelectionPanel.get()) {
        keep(popup->OnDecide().Subscribe([self](const std::pair<PortableItemSlotIndex, Item>& decided) {
            auto* panel = self.get();
            if (!panel) return;
            panel->itemSelectionPanel->Hide().Forget();
            // Gives back the button that OpenItemSelection disabled. Each of the three ways out of
            // the popup has to do this, or the other slot would stay locked.
            panel->ResetInteractableSelectionButton();
            panel->EquipPortableItem(decided.first, decided.second).Forget();
        }));
        keep(popup->OnClose().Subscribe([self](const Unit&) {
            auto* panel = self.get();
            if (!panel) return;
            panel->itemSelectionPanel->Hide().Forget();
            panel->ResetInteractableSelectionButton();
        }));
        keep(popup->OnRemove().Subscribe([self](PortableItemSlotIndex slot) {
            auto* panel = self.get();
            if (!panel) return;
            // A null item means an empty slot: the button is given no model and the remembered
            // item becomes null.
            panel->EquipPortableItem(slot, nullptr).Forget();
            panel->itemSelectionPanel->Hide().Forget();
            panel->ResetInteractableSelectionButton();
        }));
    }
    keep(onRoomPlayerClicked.Subscribe([self](const std::pair<BattleMatchMakingRoomPlayerItem*, Player>& clicked) {
        if (auto* panel = self.get()) panel->OpenTeamMenu(clicked.first, clicked.second);
    }));
}

void BattleMatchMakingBasePanel::OnDestroy() {
    // Covers the slot click subscriptions, which are not attached to the panel through AddTo.
    for (auto& [index, subscription] : disposables)
        if (subscription) subscription->Dispose();
    disposables.clear();
}

Task<> BattleMatchMakingBasePanel::Show() { return UI::DialogParts::Fade(fader, true); }
Task<> BattleMatchMakingBasePanel::Hide() { return UI::DialogParts::Fade(fader, false); }

BattleMatchMakingRoomPlayerItem* BattleMatchMakingBasePanel::Slot(int index) const {
    switch (index) {
        case 0: return mainPlayerItem.get();
        case 1: return player1Item.get();
        case 2: return player2Item.get();
        case 3: return player3Item.get();
        case 4: return player4Item.get();
        // SlotCount and these cases must change together, since Awake and SetLeader loop up to
        // SlotCount and would run into this throw.
        default: throw std::out_of_range("index: " + std::to_string(index));
    }
}

BattleMatchMakingRoomPlayerItem* BattleMatchMakingBasePanel::SetRoomPlayer(int index, Player roomPlayer) {
    // The old subscription goes first, otherwise one click on a reused slot would report both the
    // former and the new player. This also happens for a null player, which then leaves the slot's
    // look untouched; hiding is the job of HideRoomPlayer.
    if (auto it = disposables.find(index); it != disposables.end()) {
        if (it->second) it->second->Dispose();
        disposables.erase(it);
    }
    auto* slot = Slot(index);
    if (!slot || !roomPlayer) return slot;
    slot->SetRoomPlayer(*roomPlayer);
    slot->Show();
    Platform::Core::Ref<BattleMatchMakingRoomPlayerItem> slotRef(slot);
    // The handler holds the subject, not the panel, and it keeps the player alive for as long as
    // the subscription lasts.
    auto clicked = onRoomPlayerClicked;
    disposables[index] = slot->OnClicked().Subscribe([slotRef, roomPlayer, clicked](const Unit&) {
        if (auto* live = slotRef.get()) clicked.OnNext({live, roomPlayer});
    });
    // May be null when the slot is not assigned in the scene, so callers have to check it.
    return slot;
}

void BattleMatchMakingBasePanel::HideRoomPlayer(int index) {
    if (auto* slot = Slot(index)) slot->Hide();
}

void BattleMatchMakingBasePanel::SetLeader(int leaderIndex) {
    // Walks every slot so that the former leader loses the mark in the same pass. For index 2,
    // slot 2 gets true and slots 0, 1, 3 and 4 get false.
    for (int index = 0; index < SlotCount; ++index)
        if (auto* slot = Slot(index)) slot->SetLeader(index == leaderIndex);
}

// Separate from the mark drawn by SetLeader: this flag decides which menu OpenTeamMenu builds. It
// is read at opening time, so a menu already on screen does not change.
void BattleMatchMakingBasePanel::BehaveAsLeader(bool flag) { isLeader = flag; }

void BattleMatchMakingBasePanel::SetInteractive(bool flag) {
    // Affects the character button alone; the item buttons are switched by OpenItemSelection and
    // ResetInteractableSelectionButton.
    if (auto* button = changeCharacterButton.get()) button->SetInteractable(flag);
}

void BattleMatchMakingBasePanel::SetRoomId(const std::string& value) {
    (void)value;
    auto* line = roomId.get();
    if (!line) return;
    // Hides the parent where there is one, so that whatever else sits in the same line disappears
    // with the text.
    auto* parent = line->transform()->parent();
    (parent ? parent->gameObject() : line->gameObject())->SetActive(false);
}

void BattleMatchMakingBasePanel::SetOwnedCharacters(const std::vector<CharacterModel>& characters,
                                                    const BattleMatchMakingCharacterSelectionPanel::CharacterStatusMap& characterStatusMap) {
    if (auto* list = characterSelectionPanel.get()) list->SetOwnedCharacters(characters, characterStatusMap);
}

void BattleMatchMakingBasePanel::SetOwnedPortableItems(BattleMatchMakingItemSelectionPanel::Items items) {
    if (auto* popup = itemSelectionPanel.get()) popup->SetOwnedPortableItems(std::move(items));
}

// Takes effect the next time OpenItemSelection builds its context.
void BattleMatchMakingBasePanel::SetMainPlayerRole(SharedModels::PlayerRole role) { mainPlayerRole = role; }

namespace {
// A free coroutine that takes everything by value, so its frame owns the button reference, the
// item and the callback across the await. The item is remembered only after SetModel has finished;
// if that throws, the earlier selection stays. Without a button the item is remembered at once.
Task<> EquipAfterIcon(Platform::Core::Ref<BattleMatchMakingItemSelectionButton> button, std::shared_ptr<const PortableItemModel> item,
                      std::function<void(std::shared_ptr<const PortableItemModel>)> remember) {
    if (auto* live = button.get()) {
        auto show = live->SetModel(item);
        co_await show;
    }
    remember(std::move(item));
}
}  // namespace

// Not a coroutine itself, so a bad slot value throws straight from the call and not through the
// returned task.
Task<> BattleMatchMakingBasePanel::EquipPortableItem(PortableItemSlotIndex slot, Item item) {
    Platform::Core::Ref<BattleMatchMakingBasePanel> self(this);
    switch (slot) {
        case PortableItemSlotIndex::First:
            return EquipAfterIcon(firstItemSelectionButton, std::move(item), [self](Item equipped) {
                if (auto* panel = self.get()) panel->selectedFirstItem = std::move(equipped);
            });
        case PortableItemSlotIndex::Second:
            return EquipAfterIcon(secondItemSelectionButton, std::move(item), [self](Item equipped) {
                if (auto* panel = self.get()) panel->selectedSecondItem = std::move(equipped);
            });
    }
    throw std::out_of_range("index: " + std::to_string(static_cast<int>(slot)));
}

void BattleMatchMakingBasePanel::ResetInteractableSelectionButton() {
    if (auto* button = firstItemSelectionButton.get()) button->SetInteractable(true);
    if (auto* button = secondItemSelectionButton.get()) button->SetInteractable(true);
}

void BattleMatchMakingBasePanel::OpenItemSelection(PortableItemSlotIndex slot) {
    auto* popup = itemSelectionPanel.get();
    if (!popup) return;
    // While one slot is being edited the other slot's button waits.
    auto* other = slot == PortableItemSlotIndex::First ? secondItemSelectionButton.get() : firstItemSelectionButton.get();
    // Editing First disables the second button, and editing Second disables the first. The edited
    // slot's own button is left as it is.
    if (other) other->SetInteractable(false);
    // Both current selections go along, so the popup knows what the other slot holds as well.
    popup->Show(PortableItemSelectionContext(slot, mainPlayerRole, selectedFirstItem, selectedSecondItem)).Forget();
}

BattleTeamMenu* BattleMatchMakingBasePanel::OpenTeamMenu(BattleMatchMakingRoomPlayerItem* slot, const Player& player) {
    // The local player gets no menu, and neither does a slot without a player.
    if (!player || player->IsMe) return nullptr;
    if (!teamMenuTemplate) {
        Platform::Core::Debug::LogError("BattleMatchMakingBasePanel: no team menu template");
        return nullptr;
    }
    auto* copy = Platform::Core::Instantiate(teamMenuTemplate.get());
    auto* root = copy->GetComponent<UI::UIRoot>();
    auto* menu = copy->GetComponentInChildren<BattleTeamMenu>(true);
    // From here on the copy exists, so every early return has to destroy it or it would be left
    // behind in the scene.
    if (!root || !menu) {
        Platform::Core::Debug::LogError("BattleMatchMakingBasePanel: the team menu template has no UIRoot or BattleTeamMenu");
        Platform::Core::Object::Destroy(copy);
        return nullptr;
    }
    menu->SetPlayerName(player->Name);
    // Leader actions need both conditions: a leader who clicks a player outside the team still
    // gets the member menu.
    if (isLeader && player->IsTeamMember) menu->BehaveAsLeader();
    else menu->BehaveAsMember();

    Platform::Core::Ref<BattleTeamMenu> menuRef(menu);
    // Makes the handler for one button: publish the player on the given subject, then close the
    // menu. Subscribers run before the closing starts, and the menu is checked again afterwards
    // because a subscriber may have destroyed it.
    auto report = [menuRef, player](Platform::Reactive::Subject<Player> subject) {
        return [menuRef, player, subject](const Unit&) {
            subject.OnNext(player);
            if (auto* live = menuRef.get()) live->HideAndDestroy().Forget();
        };
    };
    // Attached to the menu and not to the panel, so these subscriptions end with the menu they
    // belong to.
    Platform::Reactive::AddTo(menu->OnProfileButtonClicked().Subscribe(report(onProfileButtonClicked)), menu);
    Platform::Reactive::AddTo(menu->OnTransferLeaderButtonClicked().Subscribe(report(onTransferLeaderButtonClicked)), menu);
    Platform::Reactive::AddTo(menu->OnKickButtonClicked().Subscribe(report(onKickClicked)), menu);

    if (slot)
        if (auto* anchor = slot->MenuAnchor()) menu->SetPosition(*anchor);
    auto* app = UI::IUIApp::Instance();
    if (!app) {
        Platform::Core::Debug::LogError("BattleMatchMakingBasePanel: no application to stack the team menu");
        Platform::Core::Object::Destroy(copy);
        return nullptr;
    }
    // Comes last, so the menu is named, wired and positioned before it is stacked as a modal.
    app->ShowModal(root, true);
    return menu;
}

Observable<Unit> BattleMatchMakingBasePanel::OnChangeCharacter() const { return UI::DialogParts::Clicks(changeCharacterButton); }

// Without a character list the stream is empty, so a screen can subscribe without checking for the
// widget. The list is looked up at the call, not at subscription.
Observable<CharacterId> BattleMatchMakingBasePanel::OnCharacterSelect() const {
    auto* list = characterSelectionPanel.get();
    return list ? list->OnSelect() : Observable<CharacterId>::Empty();
}

// The same popup event that Awake's handler uses to equip the item; the hosting screen listens
// here to store the choice.
Observable<std::pair<PortableItemSlotIndex, BattleMatchMakingBasePanel::Item>> BattleMatchMakingBasePanel::OnItemDecide() const {
    auto* popup = itemSelectionPanel.get();
    return popup ? popup->OnDecide() : Observable<std::pair<PortableItemSlotIndex, Item>>::Empty();
}

Observable<PortableItemSlotIndex> BattleMatchMakingBasePanel::OnItemRemove() const {
    auto* popup = itemSelectionPanel.get();
    return popup ? popup->OnRemove() : Observable<PortableItemSlotIndex>::Empty();
}

}  // namespace Orvik
