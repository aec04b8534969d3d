/*
 * Turns calls from the screen's logic into widget changes and widget input into streams. The three
 * progress methods switch between idle, searching and matched, and share isMatchMaking_ with
 * EnableInviteButton so that the invite button stays hidden during a search. Player, character and
 * item calls are passed on to the base panel. A widget reference that is unset is skipped, and its
 * stream is replaced by one that never emits.
 */
#include "src/matchmaking/screen/BattleMatchMakingView.h"

#include <stdexcept>
#include <string>

#include "platform/async/WhenAll.h"
#include "platform/core/GameObject.h"
#include "src/matchmaking/RoomPlayer.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Reactive::Observable;

namespace {

void SetShown(const Platform::Core::Ref<Platform::UI::Button>& button, bool shown) {
    if (auto* b = button.get()) b->gameObject()->SetActive(shown);
}

void SetInteractable(const Platform::Core::Ref<Platform::UI::Button>& button, bool value) {
    if (auto* b = button.get()) b->SetInteractable(value);
}

// Stands in for the stream of an absent widget, so callers can subscribe without a null check. It
// neither emits nor completes, so code that awaits a first value from it would wait forever.
template <class T>
Observable<T> Never() {
    return Observable<T>::Never();
}

Observable<Platform::Reactive::Unit> Clicks(const Platform::Core::Ref<Platform::UI::Button>& button) {
    if (auto* b = button.get()) return b->OnClickAsObservable();
    return Never<Platform::Reactive::Unit>();
}

}  // namespace

// isMatchMaking_ is not copied, so a clone starts idle even when its source is searching. The
// references still name the source's widgets until RemapReferences runs.
BattleMatchMakingView::BattleMatchMakingView(const BattleMatchMakingView& other)
    : Behaviour(other),
      fader(other.fader),
      startButton(other.startButton),
      inviteButton(other.inviteButton),
      cancelButton(other.cancelButton),
      progressionView(other.progressionView),
      basePanel(other.basePanel),
      playerCountText(other.playerCountText) {}

// Each reference field copied above needs a line here too; one left out would keep a clone tied to
// the source's widget.
void BattleMatchMakingView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    startButton = map.Map(startButton.get());
    inviteButton = map.Map(inviteButton.get());
    cancelButton = map.Map(cancelButton.get());
    progressionView = map.Map(progressionView.get());
    basePanel = map.Map(basePanel.get());
    playerCountText = map.Map(playerCountText.get());
}

void BattleMatchMakingView::Awake() {
    if (auto* panel = basePanel.get()) panel->SetRoomId("");
    if (auto* count = playerCountText.get()) count->SetText("1/5");
    // The invite button stays hidden until a caller enables it.
    EnableInviteButton(false);
}

// Both fades are gathered and awaited as one, so the task finishes with the slower of the two.
Task<> BattleMatchMakingView::Show() {
    std::vector<Task<>> fades;
    if (auto* panel = basePanel.get()) fades.push_back(panel->Show());
    if (auto* f = fader.get()) fades.push_back(f->FadeIn());
    return Platform::Async::WhenAll(fades);
}

Task<> BattleMatchMakingView::Hide() {
    std::vector<Task<>> fades;
    if (auto* panel = basePanel.get()) fades.push_back(panel->Hide());
    if (auto* f = fader.get()) fades.push_back(f->FadeOut());
    return Platform::Async::WhenAll(fades);
}

// The invite button is not brought back here. Clearing the flag only lets the next
// EnableInviteButton(true) take effect.
void BattleMatchMakingView::ResetProgressionView() {
    SetShown(startButton, true);
    if (auto* progress = progressionView.get()) progress->gameObject()->SetActive(false);
    isMatchMaking_ = false;
}

void BattleMatchMakingView::SetProgressionView() {
    SetShown(startButton, false);
    if (auto* progress = progressionView.get()) {
        // Activating the panel also reveals the cancel button, which is its child.
        progress->gameObject()->SetActive(true);
        progress->StartCount();
        progress->SetMessage(SearchingMessage);
    }
    // An earlier search may have ended in SetCompletedView, which leaves the button disabled.
    SetInteractable(cancelButton, true);
    SetShown(inviteButton, false);
    isMatchMaking_ = true;
}

// The elapsed time stays frozen on show and the cancel button stays visible but cannot be pressed.
// isMatchMaking_ is left as it is, so after a search the invite button remains hidden until
// ResetProgressionView.
void BattleMatchMakingView::SetCompletedView() {
    SetShown(startButton, false);
    if (auto* progress = progressionView.get()) {
        progress->gameObject()->SetActive(true);
        progress->StopCount();
        progress->SetMessage(CompletedMessage);
    }
    SetInteractable(cancelButton, false);
}

// A request made during a search is not remembered: with isMatchMaking_ set, true hides the button
// just as false does, and the caller has to ask again after the reset.
void BattleMatchMakingView::EnableInviteButton(bool value) { SetShown(inviteButton, value && !isMatchMaking_); }

// Changes whether the start button can be pressed, not whether it is seen; the progress methods
// own its visibility.
void BattleMatchMakingView::SetMatchMakingEnabled(bool value) { SetInteractable(startButton, value); }

void BattleMatchMakingView::SetCharacters(const std::vector<CharacterModel>& characters,
                                          const BattleMatchMakingCharacterSelectionPanel::CharacterStatusMap& statusMap) {
    if (auto* panel = basePanel.get()) panel->SetOwnedCharacters(characters, statusMap);
}

void BattleMatchMakingView::SetOwnedPortableItems(BattleMatchMakingItemSelectionPanel::Items items) {
    if (auto* panel = basePanel.get()) panel->SetOwnedPortableItems(std::move(items));
}

Task<> BattleMatchMakingView::EquipPortableItem(PortableItemSlotIndex slot, BattleMatchMakingBasePanel::Item item) {
    if (auto* panel = basePanel.get()) return panel->EquipPortableItem(slot, std::move(item));
    // With no panel the task is already complete, so a caller awaiting it carries on.
    return Platform::Async::CompletedTask();
}

void BattleMatchMakingView::SetMainPlayer(const Player& entry) {
    auto* panel = basePanel.get();
    // A null entry leaves place 0 and the shown role as they were.
    if (!panel || !entry) return;
    panel->SetRoomPlayer(0, entry);
    panel->SetMainPlayerRole(entry->Role);
}

void BattleMatchMakingView::BehaveAsLeader(bool value) {
    if (auto* panel = basePanel.get()) panel->BehaveAsLeader(value);
}

// Place 0 belongs to the main player, so the others start at 1. Two players fill places 1 and 2,
// places 3 and 4 are hidden and the count reads "3/5"; an empty list hides places 1 to 4 and gives
// "1/5".
void BattleMatchMakingView::SetTeamPlayers(const std::vector<Player>& players) {
    auto* panel = basePanel.get();
    for (std::size_t i = 0; i < players.size(); ++i) {
        // Checked per entry: at i = 4 the sum reaches 5 and throws, after the first four places
        // have been written but before the count changes. The limit holds even without a panel.
        if (i + 1 >= static_cast<std::size_t>(BattleMatchMakingBasePanel::SlotCount))
            throw std::out_of_range("A team shows at most four other players");
        if (panel) panel->SetRoomPlayer(static_cast<int>(i) + 1, players[i]);
    }
    for (auto place = players.size() + 1; place < static_cast<std::size_t>(BattleMatchMakingBasePanel::SlotCount); ++place)
        if (panel) panel->HideRoomPlayer(static_cast<int>(place));
    // The extra one is the local player, who is not in the list.
    if (auto* count = playerCountText.get()) count->SetText(std::to_string(players.size() + 1) + "/5");
}

void BattleMatchMakingView::SetLeader(int place) {
    if (auto* panel = basePanel.get()) panel->SetLeader(place);
}

// The button is looked up when the method is called, so subscribe after the references are set.
Observable<Platform::Reactive::Unit> BattleMatchMakingView::OnStartMatchMaking() const { return Clicks(startButton); }
Observable<Platform::Reactive::Unit> BattleMatchMakingView::OnCancelMatchMaking() const { return Clicks(cancelButton); }
Observable<Platform::Reactive::Unit> BattleMatchMakingView::OnInvite() const { return Clicks(inviteButton); }

Observable<CharacterId> BattleMatchMakingView::OnCharacterSelect() const {
    if (auto* panel = basePanel.get()) return panel->OnCharacterSelect();
    return Never<CharacterId>();
}

Observable<std::pair<PortableItemSlotIndex, BattleMatchMakingBasePanel::Item>> BattleMatchMakingView::OnItemDecide() const {
    if (auto* panel = basePanel.get()) return panel->OnItemDecide();
    return Never<std::pair<PortableItemSlotIndex, BattleMatchMakingBasePanel::Item>>();
}

Observable<PortableItemSlotIndex> BattleMatchMakingView::OnItemRemove() const {
    if (auto* panel = basePanel.get()) return panel->OnItemRemove();
    return Never<PortableItemSlotIndex>();
}

Observable<BattleMatchMakingView::Player> BattleMatchMakingView::OnProfileButtonClicked() const {
    if (auto* panel = basePanel.get()) return panel->OnProfileButtonClicked();
    return Never<Player>();
}

Observable<BattleMatchMakingView::Player> BattleMatchMakingView::OnTransferLeaderButtonClicked() const {
    if (auto* panel = basePanel.get()) return panel->OnTransferLeaderButtonClicked();
    return Never<Player>();
}

Observable<BattleMatchMakingView::Player> BattleMatchMakingView::OnKickButtonClicked() const {
    if (auto* panel = basePanel.get()) return panel->OnKickButtonClicked();
    return Never<Player>();
}

}  // namespace Orvik
