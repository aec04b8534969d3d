#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/network/IServerComponent.h"

namespace Orvik::Battle {
class CharacterBehaviour;
class InGameServerUnlockTask;
class InGameServerUnboxTask;
class InGameServerHealingTask;
class InGameSituation;
class IUnlocker;
class LockDeviceBehaviour;
class ItemBoxBehaviour;
class NetworkCharacter;
struct HealingInfo;
}  // namespace Orvik::Battle

namespace Orvik::Network {

class NetworkPlayer;
class OrvikGameServer;

// The host's long survivor actions: unlocking lock devices, unboxing item boxes and healing. It owns
// the three host tasks, starts and ends their work on the characters' state events, advances them
// every fixed step and acts on what they report.
class OrvikGameTaskServer : public IServerComponent {
public:
    // One ended unlocking: whose it was (absent when no player controls it), the percent of the
    // device's maximum it contributed, and whether the device is open by then.
    struct EndUnlocking {
        NetworkPlayer* player = nullptr;
        float amount = 0.0f;
        bool unlocked = false;
    };
    // One completed heal, for the player of the healed character (absent when none controls it).
    struct Heal {
        NetworkPlayer* player = nullptr;
        bool targetWasDying = false;
        bool medicalKitUsed = false;
    };

    OrvikGameTaskServer();
    ~OrvikGameTaskServer() override;
    OrvikGameTaskServer(const OrvikGameTaskServer&) = delete;
    OrvikGameTaskServer& operator=(const OrvikGameTaskServer&) = delete;

    Platform::Async::Task<> OnStart(OrvikServer& server) override;
    void FixedUpdate() override;
    void OnCharacterAdd(AbstractNetworkCharacter* networkCharacter) override;
    void OnCharacterRemove(AbstractNetworkCharacter* networkCharacter) override;
    void Dispose() override;
    bool IsDisposed() const override { return disposed_; }

    Platform::Reactive::Observable<EndUnlocking> OnEndUnlocking() const { return onEndUnlocking; }
    Platform::Reactive::Observable<Heal> OnHeal() const { return onHeal; }
    Battle::InGameSituation* Situation() const;

    OrvikServer* Server = nullptr;
    Network::OrvikGameServer* GameServer = nullptr;

    Battle::InGameServerUnlockTask& UnlockTask() { return *unlockTask; }
    Battle::InGameServerUnboxTask& UnboxTask() { return *unboxTask; }
    Battle::InGameServerHealingTask& HealingTask() { return *healingTask; }

private:
    void OnUnlocked(Battle::IUnlocker* unlocker, Battle::LockDeviceBehaviour* device);
    void OnHalfUnlocked(Battle::IUnlocker* unlocker);
    void OnUnboxed(Battle::ItemBoxBehaviour* box);
    void OnHealCompleted(Battle::CharacterBehaviour* from, Battle::CharacterBehaviour* target);
    void PublishEndUnlocking(Battle::NetworkCharacter* character, Battle::IUnlocker* unlocker,
                             Battle::LockDeviceBehaviour* device);

    std::unique_ptr<Battle::InGameServerUnlockTask> unlockTask;
    std::unique_ptr<Battle::InGameServerUnboxTask> unboxTask;
    std::unique_ptr<Battle::InGameServerHealingTask> healingTask;
    // The owner's player of each working auto unlocker, taken when it started.
    std::map<std::int32_t, Platform::Core::Ref<NetworkPlayer>> autoUnlockerPlayers;
    Platform::Reactive::Subject<EndUnlocking> onEndUnlocking;
    Platform::Reactive::Subject<Heal> onHeal;
    Platform::Reactive::CompositeDisposable CompositeDisposable;
    bool disposed_ = false;
};

}  // namespace Orvik::Network
