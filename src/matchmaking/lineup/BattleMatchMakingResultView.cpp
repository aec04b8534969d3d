/*
 * Sorts the matched players into fixed slots by role, then fades the result in. Collect turns the
 * authored fields into one killer slot and a list of four survivor slots, which ShowPlayers clears
 * and refills on each call. For players S1, K1, S2, K2 the killer slot shows K1, player2 shows S1
 * and player3 shows S2, while K2 is left out and the last two slots stay hidden.
 */
#include "src/matchmaking/lineup/BattleMatchMakingResultView.h"

#include <cstddef>

#include "platform/core/Debug.h"
#include "src/matchmaking/RoomPlayer.h"

namespace Orvik {

using SharedModels::PlayerRole;

// killerItem and playerItems are left out: they would point at the source's slots, and Collect
// derives them again from the remapped fields.
BattleMatchMakingResultView::BattleMatchMakingResultView(const BattleMatchMakingResultView& other)
    : Behaviour(other),
      fader(other.fader),
      player1(other.player1),
      player2(other.player2),
      player3(other.player3),
      player4(other.player4),
      player5(other.player5) {}

void BattleMatchMakingResultView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    player1 = map.Map(player1.get());
    player2 = map.Map(player2.get());
    player3 = map.Map(player3.get());
    player4 = map.Map(player4.get());
    player5 = map.Map(player5.get());
}

void BattleMatchMakingResultView::Awake() { Collect(); }

void BattleMatchMakingResultView::Collect() {
    killerItem = player1;
    playerItems = {player2, player3, player4, player5};
}

Platform::Async::Task<> BattleMatchMakingResultView::Show(std::vector<std::shared_ptr<RoomPlayer>> players) {
    for (const auto& player : players)
        if (player) Platform::Core::Debug::Log(player->Name);
    // The slots are filled before the fade starts, so the players are in place as the view
    // appears.
    ShowPlayers(players);
    Platform::Core::Ref<UI::FadeBehaviour> fade = fader;
    if (auto* f = fade.get()) {
        auto in = f->FadeIn();
        co_await in;
    }
}

void BattleMatchMakingResultView::ShowPlayers(const std::vector<std::shared_ptr<RoomPlayer>>& players) {
    // Shown before it woke: the slots are the authored ones all the same.
    if (playerItems.empty()) Collect();
    // Everything is hidden first, so a second call with fewer players leaves nobody from the
    // first.
    if (auto* item = killerItem.get()) item->Hide();
    for (const auto& slot : playerItems)
        if (auto* item = slot.get()) item->Hide();

    for (const auto& player : players) {
        if (!player || player->Role != PlayerRole::Killer) continue;
        if (auto* item = killerItem.get()) {
            item->Show();
            item->SetRoomPlayer(*player);
        }
        // Later killers in the list are ignored.
        break;
    }
    std::size_t next = 0;
    for (const auto& player : players) {
        // Survivors beyond the fourth are dropped.
        if (next >= playerItems.size()) break;
        if (!player || player->Role != PlayerRole::Survivor) continue;
        if (auto* item = playerItems[next].get()) {
            item->Show();
            item->SetRoomPlayer(*player);
        }
        // Advances even when the slot's item is missing, so the next survivor keeps its own place.
        ++next;
    }
}

}  // namespace Orvik
