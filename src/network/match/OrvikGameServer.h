#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Disposables.h"
#include "src/data/CharacterWithSkin.h"
#include "src/data/BattleResult.h"
#include "src/network/IServerComponent.h"

namespace Platform::Core {
class GameObject;
class Transform;
}  // namespace Platform::Core
namespace Platform::Realtime {
class NetworkRunner;
}
namespace Orvik {
class TaskQueue;
}
namespace Orvik::Authentication {
class BackendSession;
}
namespace Orvik::MasterData {
class MobMasterData;
class StageMasterData;
}  // namespace Orvik::MasterData
namespace Orvik::Battle {
class CharacterBehaviour;
class InGameSituation;
class NetworkCharacter;
class NetworkDynamicObstacle;
class NetworkEffectVolume;
class NetworkPickable;
}  // namespace Orvik::Battle

namespace Orvik::Network {

class NetworkCharacterSpawner;
class NetworkPlayer;
class OrvikServer;

// The host's match: the stage world on the network, one character per player, the situation's
// relays, the later modules, disconnections, the host's own pauses, the spawn services and the
// game set with its upload.
class OrvikGameServer : public IServerComponent {
public:
    using CharacterCallback = std::function<void(Battle::CharacterBehaviour*)>;

    OrvikGameServer();

    // What reports the battle to the backend ("StartBattle", "FinishBattle"): the session the host's
    // room request holds (on the host its own login); without one, this process's login; none:
    // nothing is reported.
    static std::shared_ptr<const Authentication::BackendSession> ReportingSession(const OrvikServer& server);
    // The message of a caught failure, for the log and the notices.
    static std::string FailureText(const std::exception_ptr& error);
    ~OrvikGameServer() override;
    OrvikGameServer(const OrvikGameServer&) = delete;
    OrvikGameServer& operator=(const OrvikGameServer&) = delete;

    Platform::Async::Task<> OnStart(OrvikServer& server) override;
    void FixedUpdate() override;
    void OnCharacterAdd(AbstractNetworkCharacter*) override {}
    void OnCharacterRemove(AbstractNetworkCharacter*) override {}
    void Dispose() override;

    // After the opening: participants, rule, relays, the logic, task and scoring modules, the
    // disconnection handling and the pause watch.
    Platform::Async::Task<> StartGame();

    OrvikServer* Server() const { return server_.get(); }
    Platform::Realtime::NetworkRunner* Runner() const;
    Battle::InGameSituation* Situation() const { return situation_; }
    NetworkCharacterSpawner* CharacterSpawner() const { return characterSpawner_.get(); }
    // The players' live characters, in creation order.
    std::vector<Battle::NetworkCharacter*> MainCharacters() const;
    const std::shared_ptr<const MasterData::StageMasterData>& StageMasterData() const { return stageMasterData_; }

    // --- spawns ---
    Platform::Async::Task<Battle::NetworkCharacter*> SpawnBotCharacter(CharacterWithSkin characterWithSkin,
                                                                       std::vector<std::string> weaponItemIds,
                                                                       const Platform::Core::Transform& spawnPoint);
    // Queued: one spawn at a time, the character reaching the caller through the callback.
    void SpawnMob(std::shared_ptr<const MasterData::MobMasterData> masterData, Platform::Math::Vector3 position,
                  CharacterCallback callback);
    void SpawnImmortalKiller(CharacterWithSkin characterWithSkin, Platform::Math::Vector3 position,
                             Platform::Math::Quaternion rotation, CharacterCallback callback);
    void SpawnMimicSurvivor(CharacterWithSkin characterWithSkin, std::vector<std::string> weaponItemIds,
                            Platform::Math::Vector3 position, Platform::Math::Quaternion rotation,
                            CharacterCallback callback);
    // Loaded only once every peer has its copy.
    Platform::Async::Task<Battle::NetworkPickable*> SpawnItem(std::string itemMasterId, Platform::Math::Vector3 position,
                                                              std::int32_t useCount, std::int32_t maxUseCount,
                                                              bool showDropEffect);
    Platform::Async::Task<Battle::NetworkEffectVolume*> SpawnEffectVolume(std::string effectVolumeMasterId,
                                                                          Battle::NetworkCharacter* owner,
                                                                          Platform::Math::Vector3 position,
                                                                          Platform::Math::Quaternion rotation);
    Platform::Async::Task<Battle::NetworkDynamicObstacle*> SpawnObstacle(std::shared_ptr<Platform::Core::GameObject> obstacleTemplate,
                                                                         Platform::Math::Vector3 position,
                                                                         Platform::Math::Quaternion rotation);

    // The host's pauses so far, in seconds of the engine's monotonic clock (wall-clock time jumps).
    double TotalPausedSeconds() const { return totalPausedSeconds_; }

private:
    Platform::Async::Task<Battle::NetworkCharacter*> CreatePlayerCharacter(NetworkPlayer* player,
                                                                           const Platform::Core::Transform& spawnPoint);
    Platform::Async::Task<> HandleDisconnection(Platform::Core::Ref<NetworkPlayer> player);
    void WatchPauses();
    void OnPauseState(bool paused);
    Platform::Async::Task<> GameSet(SharedModels::BattleResult result);
    // The result the situation decided, as its game-set value carried it.
    Platform::Async::Task<> SendBattleResult(SharedModels::BattleResult battleResult);
    SharedModels::PlayerResult GetPlayerResult(const NetworkPlayer& networkPlayer) const;

    std::unique_ptr<Orvik::TaskQueue> taskQueue_;
    Platform::Async::CancellationTokenSource cts_;
    Platform::Core::Ref<OrvikServer> server_;
    Battle::InGameSituation* situation_ = nullptr;
    Platform::Core::Ref<Platform::Core::GameObject> situationObject_;
    std::unique_ptr<NetworkCharacterSpawner> characterSpawner_;
    std::vector<Platform::Core::Ref<Battle::NetworkCharacter>> mainCharacters_;
    std::shared_ptr<const MasterData::StageMasterData> stageMasterData_;
    double lastPausedAt_ = 0;
    double totalPausedSeconds_ = 0;
    bool gameSetStarted_ = false;
    // Held only here: callers that may outlive the module (territories) hold it weakly.
    std::shared_ptr<OrvikGameServer*> alive_ = std::make_shared<OrvikGameServer*>(this);
    Platform::Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Orvik::Network
