/*
 * Shows the state of the match room and passes the player's input on as streams. Each filled slot
 * has a record in playerInfos and a group of subscriptions in disposableMap, and AddPlayer and
 * RemovePlayer change the two together. The remaining setters write to the shared base panel or to
 * the stage and countdown texts. Each reference is checked before use, so a screen that lacks one
 * of these parts still works with the rest.
 */
#include "src/matchmaking/room/BattleMatchMakingRoomView.h"

#include <cstdio>

#include "platform/async/WhenAll.h"
#include "platform/reactive/FrameObservables.h"
#include "platform/reactive/Operators.h"
#include "src/data/Enum.h"
#include "src/masterdata/StageMasterData.h"
#include "src/matchmaking/RoomPlayer.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Reactive::CompositeDisposable;

// A record without a player gives an empty string. Otherwise the text ends in a line break, which
// UpdateDebugText counts on when it joins the blocks.
std::string BattleMatchMakingRoomView::PlayerInfo::DebugText() const {
    if (!RoomPlayer) return {};
    const auto& p = *RoomPlayer;
    return "Role: " + std::string(EnumName(p.Role)) + " Online: " + (IsOnline ? "True" : "False") + " " + p.Name + "\n" +
           "Ready: " + (p.Ready() ? "True" : "False") + "\n" + "Character: " + p.CharacterWithSkin().ToString() + "\n";
}

BattleMatchMakingRoomView::BattleMatchMakingRoomView() : playerInfos(SlotCount) {}

// Copies the references but starts with empty slots, no room id, no subscriptions and no
// countdown. The references still point at the source's parts until RemapReferences swaps them for
// the clone's.
BattleMatchMakingRoomView::BattleMatchMakingRoomView(const BattleMatchMakingRoomView& other)
    : Behaviour(other),
      fader(other.fader),
      readyToggle(other.readyToggle),
      debugText(other.debugText),
      stageNameText(other.stageNameText),
      basePanel(other.basePanel),
      countdownText(other.countdownText),
      playerInfos(SlotCount) {}

BattleMatchMakingRoomView::~BattleMatchMakingRoomView() = default;

void BattleMatchMakingRoomView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    readyToggle = map.Map(readyToggle.get());
    debugText = map.Map(debugText.get());
    stageNameText = map.Map(stageNameText.get());
    basePanel = map.Map(basePanel.get());
    countdownText = map.Map(countdownText.get());
}

// The players and the interval do not belong to the view and may go on without it, so their
// subscriptions are ended here.
void BattleMatchMakingRoomView::OnDestroy() {
    if (countDownDisposable) countDownDisposable->Dispose();
    for (auto& [index, group] : disposableMap) group->Dispose();
    disposableMap.clear();
}

// The panel and the fade run together, and Show ends when both have ended. A missing part is
// simply left out of the list.
Task<> BattleMatchMakingRoomView::Show() {
    std::vector<Task<>> shows;
    if (auto* panel = basePanel.get()) shows.push_back(panel->Show());
    if (auto* f = fader.get()) shows.push_back(f->FadeIn());
    auto all = Platform::Async::WhenAll(shows);
    co_await all;
}

Task<> BattleMatchMakingRoomView::Hide() {
    std::vector<Task<>> hides;
    if (auto* panel = basePanel.get()) hides.push_back(panel->Hide());
    if (auto* f = fader.get()) hides.push_back(f->FadeOut());
    auto all = Platform::Async::WhenAll(hides);
    co_await all;
}

// Also replaces the player of a filled slot: the new record takes the old one's place and the old
// group is disposed, so changes of the former player no longer reach the slot. A null player or an
// index outside 0 to 4 is ignored.
void BattleMatchMakingRoomView::AddPlayer(int index, const Player& player) {
    if (index < 0 || index >= SlotCount || !player) return;
    auto info = std::make_shared<PlayerInfo>();
    info->RoomPlayer = player;
    info->IsOnline = true;
    playerInfos[static_cast<std::size_t>(index)] = info;
    if (auto old = disposableMap.find(index); old != disposableMap.end()) old->second->Dispose();
    auto group = std::make_shared<CompositeDisposable>();
    disposableMap[index] = group;
    auto* panel = basePanel.get();
    if (panel) {
        panel->SetRoomPlayer(index, player);
        // Slot 0 is the local player's in RoomPlayerCollection, so that player's role is the one
        // given to the panel as the main role.
        if (index == 0) panel->SetMainPlayerRole(player->Role);
    }
    // The handlers look the view up through this reference at each call and do nothing once it is
    // gone.
    Platform::Core::Ref<BattleMatchMakingRoomView> self(this);
    group->Add(player->OnReadyChanged().Subscribe([self, index](bool ready) {
        auto* view = self.get();
        if (!view) return;
        if (auto* panel = view->basePanel.get())
            if (auto* slot = panel->Slot(index)) slot->SetReady(ready);
        view->UpdateDebugText();
    }));
    group->Add(player->OnCharacterChanged().Subscribe([self](const CharacterWithSkin&) {
        if (auto* view = self.get()) view->UpdateDebugText();
    }));
    UpdateDebugText();
}

void BattleMatchMakingRoomView::RemovePlayer(int index) {
    if (index < 0 || index >= SlotCount) return;
    // The subscriptions end before the slot is emptied, so a later ready change of the leaving
    // player cannot write to a slot that somebody else may have taken.
    if (auto it = disposableMap.find(index); it != disposableMap.end()) {
        it->second->Dispose();
        disposableMap.erase(it);
    }
    playerInfos[static_cast<std::size_t>(index)].reset();
    if (auto* panel = basePanel.get()) panel->HideRoomPlayer(index);
    UpdateDebugText();
}

void BattleMatchMakingRoomView::SetRoomId(const std::string& value) {
    roomId = value;
    if (auto* panel = basePanel.get()) panel->SetRoomId(value);
    UpdateDebugText();
}

void BattleMatchMakingRoomView::SetStage(const MasterData::StageMasterData& stage) {
    if (auto* text = stageNameText.get()) text->SetText(stage.DisplayName());
}

// Minutes are not padded and seconds have two digits: 125 gives 125 / 60 = 2 and 125 % 60 = 5, so
// "2:05". A negative value counts as 0 and gives "0:00".
std::string BattleMatchMakingRoomView::FormatCountDown(int seconds) {
    if (seconds < 0) seconds = 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d:%02d", seconds / 60, seconds % 60);
    return buffer;
}

void BattleMatchMakingRoomView::ShowCountDown(int seconds) {
    if (auto* text = countdownText.get()) text->SetText(FormatCountDown(seconds));
}

// Ends the running countdown before a new one starts, so that two intervals do not write to the
// same text. With 3 the text shows 3 at once; ticks 0, 1 and 2 then show 3 - 0 - 1 = 2, 1 and 0,
// and Take(3) ends the stream.
void BattleMatchMakingRoomView::SynchronizeCountDown(int seconds) {
    if (countDownDisposable) countDownDisposable->Dispose();
    countDownDisposable = std::make_shared<CompositeDisposable>();
    if (seconds < 0) seconds = 0;
    // Tick 0 at once, then one a second down to 0.
    ShowCountDown(seconds);
    // The text already reads "0:00", so no interval is needed.
    if (seconds == 0) return;
    Platform::Core::Ref<BattleMatchMakingRoomView> self(this);
    countDownDisposable->Add(Platform::Reactive::Interval(1.0).Take(seconds).Subscribe([self, seconds](long tick) {
        if (auto* view = self.get()) view->ShowCountDown(seconds - static_cast<int>(tick) - 1);
    }));
}

Task<> BattleMatchMakingRoomView::EquipPortableItem(PortableItemSlotIndex slot, Item item) {
    auto* panel = basePanel.get();
    if (!panel) co_return;
    auto equip = panel->EquipPortableItem(slot, std::move(item));
    co_await equip;
}

// Rebuilds the whole text in slot order and skips empty slots. Each block ends in a line break, so
// the extra one puts a blank line between two blocks.
void BattleMatchMakingRoomView::UpdateDebugText() {
    auto* text = debugText.get();
    if (!text) return;
    std::string blocks;
    for (const auto& info : playerInfos) {
        if (!info) continue;
        if (!blocks.empty()) blocks += "\n";
        blocks += info->DebugText();
    }
    text->SetText("RoomID: " + roomId + "\n--------\n" + blocks);
}

// Redraws the slot on the panel and leaves the record and the subscriptions made by AddPlayer as
// they are.
void BattleMatchMakingRoomView::SetCharacter(int index, const Player& player) {
    if (auto* panel = basePanel.get()) panel->SetRoomPlayer(index, player);
}

void BattleMatchMakingRoomView::SetOwnedCharacters(const std::vector<CharacterModel>& characters,
                                                   const BattleMatchMakingCharacterSelectionPanel::CharacterStatusMap& characterStatusMap) {
    if (auto* panel = basePanel.get()) panel->SetOwnedCharacters(characters, characterStatusMap);
}

void BattleMatchMakingRoomView::SetOwnedPortableItems(BattleMatchMakingItemSelectionPanel::Items items) {
    if (auto* panel = basePanel.get()) panel->SetOwnedPortableItems(std::move(items));
}

// Without a panel the stream stays silent, so a caller can subscribe without checking for null.
// The item and toggle streams below do the same.
Platform::Reactive::Observable<CharacterId> BattleMatchMakingRoomView::OnCharacterSelect() const {
    auto* panel = basePanel.get();
    return panel ? panel->OnCharacterSelect() : Platform::Reactive::Observable<CharacterId>::Never();
}

Platform::Reactive::Observable<std::pair<PortableItemSlotIndex, BattleMatchMakingRoomView::Item>> BattleMatchMakingRoomView::OnItemDecide()
    const {
    auto* panel = basePanel.get();
    return panel ? panel->OnItemDecide() : Platform::Reactive::Observable<std::pair<PortableItemSlotIndex, Item>>::Never();
}

Platform::Reactive::Observable<PortableItemSlotIndex> BattleMatchMakingRoomView::OnItemRemove() const {
    auto* panel = basePanel.get();
    return panel ? panel->OnItemRemove() : Platform::Reactive::Observable<PortableItemSlotIndex>::Never();
}

Platform::Reactive::Observable<bool> BattleMatchMakingRoomView::OnReadyToggleChanged() const {
    auto* toggle = readyToggle.get();
    return toggle ? toggle->OnValueChangedAsObservable() : Platform::Reactive::Observable<bool>::Never();
}

}  // namespace Orvik
