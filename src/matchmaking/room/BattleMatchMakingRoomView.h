/*
 * Declares the match room screen's view and the record it keeps for a player slot. Its user adds
 * and removes players by slot index, feeds it the room id, the stage and the countdown values, and
 * subscribes to its streams for the player's choices. State is held per slot: playerInfos says who
 * sits there, and disposableMap holds the subscriptions to that player.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "src/data/CharacterId.h"
#include "src/models/PortableItemSelectionContext.h"
#include "src/matchmaking/BattleMatchMakingBasePanel.h"

namespace Orvik::UI {
class FadeBehaviour;
}
namespace Orvik::MasterData {
class StageMasterData;
}

namespace Orvik {

class RoomPlayer;

// The match room screen: five player slots on the shared panel, the stage name, the ready toggle and
// a countdown that keeps running on its own between the host's values.
class BattleMatchMakingRoomView : public Platform::Core::Behaviour {
public:
    using Player = std::shared_ptr<RoomPlayer>;
    using Item = BattleMatchMakingBasePanel::Item;
    // Sizes playerInfos and bounds the index in AddPlayer and RemovePlayer, so valid slots are 0
    // to 4. RoomPlayerCollection has a slot count of its own, which has to agree with this one.
    static constexpr int SlotCount = 5;

    // AddPlayer makes a new record for each player it places and marks it online.
    struct PlayerInfo {
        Player RoomPlayer;
        bool IsOnline = false;
        std::string DebugText() const;
    };

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Toggle> readyToggle;
    Platform::Core::Ref<Platform::UI::Text> debugText;  // optional
    Platform::Core::Ref<Platform::UI::Text> stageNameText;
    Platform::Core::Ref<BattleMatchMakingBasePanel> basePanel;
    Platform::Core::Ref<Platform::UI::Text> countdownText;

    BattleMatchMakingRoomView();
    BattleMatchMakingRoomView(const BattleMatchMakingRoomView& other);
    ~BattleMatchMakingRoomView() override;
    // Needed after a clone, whose references would otherwise still lead to the source's parts.
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();

    void AddPlayer(int index, const Player& player);
    void RemovePlayer(int index);
    void SetRoomId(const std::string& roomId);
    void SetStage(const MasterData::StageMasterData& stage);
    // Restarts the local countdown from this value.
    void SynchronizeCountDown(int seconds);
    Platform::Async::Task<> EquipPortableItem(PortableItemSlotIndex slot, Item item);
    void UpdateDebugText();

    void SetCharacter(int index, const Player& player);
    void SetOwnedCharacters(const std::vector<CharacterModel>& characters,
                            const BattleMatchMakingCharacterSelectionPanel::CharacterStatusMap& characterStatusMap);
    void SetOwnedPortableItems(BattleMatchMakingItemSelectionPanel::Items items);
    Platform::Reactive::Observable<CharacterId> OnCharacterSelect() const;
    Platform::Reactive::Observable<std::pair<PortableItemSlotIndex, Item>> OnItemDecide() const;
    Platform::Reactive::Observable<PortableItemSlotIndex> OnItemRemove() const;
    // The toggle's current value first, then each change.
    Platform::Reactive::Observable<bool> OnReadyToggleChanged() const;

    // "{0}:{1:00}" of whole minutes and seconds.
    static std::string FormatCountDown(int seconds);

    const std::string& RoomId() const { return roomId; }
    // An empty slot is a null entry, so check each entry before using it.
    const std::vector<std::shared_ptr<PlayerInfo>>& PlayerInfos() const { return playerInfos; }

protected:
    void OnDestroy() override;

private:
    void ShowCountDown(int seconds);

    std::string roomId;
    // Keeps SlotCount entries throughout: RemovePlayer empties an entry and does not erase it, so
    // a position in the list remains a slot index.
    std::vector<std::shared_ptr<PlayerInfo>> playerInfos;
    // Keyed by slot index, with entries for filled slots alone.
    std::map<int, std::shared_ptr<Platform::Reactive::CompositeDisposable>> disposableMap;
    // Null until the first SynchronizeCountDown, then replaced at each further one.
    std::shared_ptr<Platform::Reactive::CompositeDisposable> countDownDisposable;
};

}  // namespace Orvik
