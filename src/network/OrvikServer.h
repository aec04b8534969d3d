#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/PlayerRef.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/FeedMessageMasterData.h"
#include "src/network/IServerComponent.h"
#include "src/network/PlayerScoreRecorder.h"

namespace Platform::Realtime {
class NetworkRunner;
}

namespace Orvik::Network {

class AbstractNetworkCharacter;
class NetworkPlayer;
class NetworkSession;
class OrvikNetwork;

// The host's battle server (host, server and single modes): it owns the session object and one
// player object per peer, gives each player its side and default character, keeps the ready set
// that fixes the players, the battle characters and one score recorder per player, and runs its
// ordered modules.
class OrvikServer : public Platform::Core::Behaviour {
public:
    using PlayerRef = Platform::Realtime::PlayerRef;
    using Template = std::shared_ptr<Platform::Core::GameObject>;
    using CharacterPtr = AbstractNetworkCharacter*;

    OrvikServer() = default;
    OrvikServer(const OrvikServer& other);
    ~OrvikServer() override;

    // Settings of the template.
    Template networkPlayerTemplate;
    Template networkSessionTemplate;
    Template NetworkCharacterTemplate;
    Template NetworkInventoryTemplate;
    Template NetworkPickableTemplate;
    Template NetworkInGameSituationTemplate;
    Template NetworkEffectVolumeTemplate;
    // The default characters of new players; none: the master data's defaults.
    std::shared_ptr<const MasterData::CharacterMasterData> killerMasterData;
    std::shared_ptr<const MasterData::CharacterMasterData> survivorMasterData;

    void Initialize(OrvikNetwork* network);
    void OnPlayerJoined(Platform::Realtime::NetworkRunner& runner, PlayerRef player);
    void OnPlayerLeft(Platform::Realtime::NetworkRunner& runner, PlayerRef player);

    template <class T>
    Platform::Async::Task<std::shared_ptr<T>> AddServerComponent() {
        return AddServerComponentInstance<T>(std::make_shared<T>());
    }
    template <class T>
    Platform::Async::Task<std::shared_ptr<T>> AddServerComponentInstance(std::shared_ptr<T> instance) {
        auto pending = AddModule(instance);
        co_await pending;
        co_return instance;
    }
    template <class T>
    std::shared_ptr<T> GetServerComponent() const {
        for (const auto& module : components_)
            if (auto found = std::dynamic_pointer_cast<T>(module)) return found;
        return nullptr;
    }
    void DestroyComponent(const std::shared_ptr<IServerComponent>& component);

    void SetPlayerReady(PlayerRef player, bool isReady);
    void ForceSetAllPLayersReady();

    void AddCharacter(CharacterPtr networkCharacter);
    void RemoveCharacter(CharacterPtr networkCharacter);

    // The target's network object (the one on its object root for a contextual action target) is
    // held by this peer.
    bool IsServerObject(const Platform::Core::Component* target) const;
    NetworkPlayer* FindPlayerFromCharacter(CharacterPtr networkCharacter) const;
    void Feed(CharacterPtr character, MasterData::FeedMessageType feedMessageType);

    // --- state ---
    // Replayed to late subscribers, except players whose objects are gone by then.
    Platform::Reactive::Observable<NetworkPlayer*> OnPlayerInitialized() const;
    Platform::Reactive::Observable<PlayerRef> OnPlayerDisconnected() const { return onPlayerDisconnected_; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnAllPlayersReady() const { return onAllPlayersReady_; }
    bool IsTutorial = false;
    Network::OrvikNetwork* OrvikNetwork() const { return network_.get(); }
    void SetOrvikNetwork(Network::OrvikNetwork* network);
    Network::NetworkSession* NetworkSession() const { return session_.get(); }
    void SetNetworkSession(Network::NetworkSession* session);
    // Initialised players, in order of entry. A player whose object is gone keeps its entry (a leaver
    // after the players were fixed) with an empty reference.
    const std::vector<std::pair<PlayerRef, Platform::Core::Ref<NetworkPlayer>>>& NetworkPlayers() const {
        return networkPlayers_;
    }
    NetworkPlayer* KillerPlayer() const;
    const std::vector<std::shared_ptr<IServerComponent>>& Components() const { return components_; }
    const std::map<PlayerRef, Platform::Core::Ref<Platform::Realtime::NetworkObject>>& ControlAssignMap() const {
        return controlAssignMap_;
    }
    // The live registered characters, in order of registration.
    std::vector<CharacterPtr> Characters() const;
    const std::map<std::string, std::shared_ptr<PlayerScoreRecorder>>& PlayerScoreMap() const { return playerScoreMap_; }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> AddModule(std::shared_ptr<IServerComponent> module);
    void StartPlayer(PlayerRef player);
    Platform::Async::Task<> FillPlayerInformation(NetworkPlayer* networkPlayer);
    Platform::Async::Task<std::shared_ptr<const MasterData::CharacterMasterData>> DefaultCharacter(bool killer);
    bool AreAllPlayersReady() const;
    void FixPlayers();
    void AssignControl(PlayerRef player, Platform::Realtime::NetworkObject* target);
    void ReleaseControl(PlayerRef player);

    Platform::Core::Ref<Network::OrvikNetwork> network_;
    Platform::Core::Ref<Network::NetworkSession> session_;
    std::vector<PlayerRef> readyPlayers_;
    std::vector<std::pair<PlayerRef, Platform::Core::Ref<NetworkPlayer>>> networkPlayers_;
    std::vector<std::shared_ptr<IServerComponent>> components_;
    std::map<PlayerRef, Platform::Core::Ref<Platform::Realtime::NetworkObject>> controlAssignMap_;
    std::vector<Platform::Core::Ref<AbstractNetworkCharacter>> characters_;
    std::map<std::string, std::shared_ptr<PlayerScoreRecorder>> playerScoreMap_;
    Platform::Reactive::ReplaySubject<Platform::Core::Ref<NetworkPlayer>> onPlayerInitialized_;
    Platform::Reactive::ReplaySubject<PlayerRef> onPlayerDisconnected_;
    Platform::Reactive::ReplaySubject<Platform::Reactive::Unit> onAllPlayersReady_{1};
};

}  // namespace Orvik::Network
