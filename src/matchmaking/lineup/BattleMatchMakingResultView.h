/*
 * Declares a view that holds its slots twice: as five authored fields, and as a killer slot plus a
 * survivor list derived from them. The derivation happens on waking, or earlier if players are
 * shown before that. Show adds the logging and the awaited fade around ShowPlayers, which does its
 * work synchronously.
 */
#pragma once
#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/matchmaking/BattleMatchMakingRoomPlayerItem.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik {

class RoomPlayer;

// The matched line-up: the first killer in its own slot, survivors in the four below it.
class BattleMatchMakingResultView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    // The killer's slot, despite the shared numbering; player2 to player5 take the survivors in
    // list order.
    Platform::Core::Ref<BattleMatchMakingRoomPlayerItem> player1;
    Platform::Core::Ref<BattleMatchMakingRoomPlayerItem> player2;
    Platform::Core::Ref<BattleMatchMakingRoomPlayerItem> player3;
    Platform::Core::Ref<BattleMatchMakingRoomPlayerItem> player4;
    Platform::Core::Ref<BattleMatchMakingRoomPlayerItem> player5;

    BattleMatchMakingResultView() = default;
    BattleMatchMakingResultView(const BattleMatchMakingResultView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Logs each name, fills the slots and fades in.
    Platform::Async::Task<> Show(std::vector<std::shared_ptr<RoomPlayer>> players);
    void ShowPlayers(const std::vector<std::shared_ptr<RoomPlayer>>& players);

    // Null until Collect has run, just as PlayerItems is empty until then.
    BattleMatchMakingRoomPlayerItem* KillerItem() const { return killerItem.get(); }
    const std::vector<Platform::Core::Ref<BattleMatchMakingRoomPlayerItem>>& PlayerItems() const { return playerItems; }

protected:
    void Awake() override;

private:
    void Collect();

    // Derived from the authored fields, so a change to those takes effect only after another
    // Collect.
    Platform::Core::Ref<BattleMatchMakingRoomPlayerItem> killerItem;
    std::vector<Platform::Core::Ref<BattleMatchMakingRoomPlayerItem>> playerItems;
};

}  // namespace Orvik
