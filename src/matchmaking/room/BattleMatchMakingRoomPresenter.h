#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/data/CharacterId.h"
#include "src/data/CharacterWithSkin.h"
#include "src/matchmaking/BattleMatchMakingCharacterParam.h"
#include "src/matchmaking/room/BattleMatchMakingRoomView.h"
#include "src/matchmaking/room/RoomPlayerCollection.h"
#include "src/models/PortableItemSelectionContext.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik::Network {
class NetworkPlayer;
class NetworkSession;
class OrvikNetwork;
}  // namespace Orvik::Network
namespace Orvik::MatchMaking {
class MatchMakingSession;
}
namespace Orvik::MasterData {
class CharacterMasterData;
}
namespace Orvik {
class InventoryModel;
class PortableItemModel;
}  // namespace Orvik

namespace Orvik {

// The match room's flow: fills the slots from the session's players and follows their readiness and
// characters, sends the local player's choices to the host, runs the host's countdown and goes home
// when the realtime session ends.
class BattleMatchMakingRoomPresenter : public Platform::Core::Behaviour,
                                       public Platform::DI::IInjectable,
                                       public UI::IPresenter,
                                       public UI::IBack {
public:
    static constexpr const char* ShutdownTitle = "エラー";
    static constexpr const char* ShutdownMessage = "切断されました";

    // Authored.
    Platform::Core::Ref<BattleMatchMakingRoomView> view;

    BattleMatchMakingRoomPresenter();
    BattleMatchMakingRoomPresenter(const BattleMatchMakingRoomPresenter& other);
    ~BattleMatchMakingRoomPresenter() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Inject(Platform::DI::DiContainer& container) override;

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    // The room keeps its scene: the back key does nothing here.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    const RoomPlayerCollection& RoomPlayers() const { return roomPlayers; }
    Network::NetworkSession* NetworkSession() const;

    Platform::Async::Task<> SelectCharacter(Network::NetworkSession* session, CharacterId characterId);
    Platform::Async::Task<> ChangeCharacter(Network::NetworkSession* session, CharacterWithSkin characterWithSkin);
    // The owned item stored as equipped for that slot and side, or none.
    static std::shared_ptr<const PortableItemModel> GetEquippedPortableItem(PortableItemSlotIndex slot, SharedModels::PlayerRole role,
                                                                            const InventoryModel& inventory);

protected:
    void Start() override;

private:
    struct Services;

    Platform::Async::Task<> StartInternal();
    void StartCountDown();
    Platform::Async::Task<> AddNetworkPlayer(Network::NetworkPlayer* networkPlayer);
    Platform::Async::Task<std::shared_ptr<RoomPlayer>> CreateRoomPlayer(Network::NetworkPlayer* networkPlayer);
    void AddPlayerModel(int index, const std::shared_ptr<RoomPlayer>& player);
    void RemovePlayer(Network::NetworkPlayer* networkPlayer);
    bool ValidateRoomPlayers() const;
    Platform::Async::Task<> SetStage(std::string stageId);
    // The side's default character in place of one master data does not hold or of the other side.
    Platform::Async::Task<std::shared_ptr<const MasterData::CharacterMasterData>> CharacterMaster(CharacterId characterId,
                                                                                                 SharedModels::PlayerRole role);
    Platform::Async::Task<CharacterWithSkin> ShownCharacter(CharacterWithSkin value, SharedModels::PlayerRole role);
    Platform::Async::Task<> ApplyReplicatedCharacter(std::shared_ptr<RoomPlayer> record, CharacterWithSkin value);
    void Publish(int index, bool isKiller, const CharacterWithSkin& characterWithSkin);

    std::shared_ptr<Services> services;
    RoomPlayerCollection roomPlayers;
    // Players whose records are being built, so a replayed add and the walk over the players do
    // not build one twice.
    std::set<std::string> pendingPlayers;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInjected;
    bool started = false;
};

}  // namespace Orvik
