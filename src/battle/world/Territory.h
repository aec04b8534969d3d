#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/world/Meta.h"

namespace Orvik::MasterData {
class MobMasterData;
}

namespace Orvik::Battle {

class CharacterBehaviour;

// A mob area: on the host it keeps `spawnCount` mobs alive at its position. A mob that goes down
// leaves the count at once and is replaced after `respawnIntervalInSeconds`; a despawned one is
// replaced at once. On clients (never initialised) it stays a marker. A mob destroyed meanwhile
// simply leaves the count; nothing of it is touched afterwards.
class Territory : public Meta {
public:
    using MobRecord = std::shared_ptr<const MasterData::MobMasterData>;
    using SpawnCallback = std::function<void(CharacterBehaviour*)>;
    // Spawns a mob of the record at the position and calls back with it once it exists.
    using Factory = std::function<void(MobRecord, Platform::Math::Vector3, SpawnCallback)>;

    Territory() = default;
    Territory(const Territory& other)
        : Meta(other),
          mobMasterData(other.mobMasterData),
          mobMasterDataAddress(other.mobMasterDataAddress),
          isOverrideDivineBeast(other.isOverrideDivineBeast),
          spawnCount(other.spawnCount),
          initialWaitInSeconds(other.initialWaitInSeconds),
          respawnIntervalInSeconds(other.respawnIntervalInSeconds) {}

    // Stores the factory; from now on a mob that goes down is replaced after the interval.
    void Initialize(Factory factory);
    // After the initial wait (real time) asks for as many mobs as the count exceeds the living
    // ones. Ends early, spawning nothing, when the territory is destroyed meanwhile.
    Platform::Async::Task<> StartSpawn();

    // Replaces the mob record unless `newMasterData` is null.
    void OvverrideMobMasterData(MobRecord newMasterData);
    bool IsOverrideDivineBeast() const { return isOverrideDivineBeast; }
    // The territory's living mobs.
    std::vector<CharacterBehaviour*> ActiveMobs() const;

    Platform::Reactive::Observable<CharacterBehaviour*> OnSpawn() const { return onSpawn_; }
    Platform::Reactive::Observable<CharacterBehaviour*> OnDead() const { return onDead_; }

    // Authored on the stage.
    MobRecord mobMasterData;
    std::string mobMasterDataAddress;  // the stage's reference to the record
    bool isOverrideDivineBeast = false;
    int spawnCount = 5;
    float initialWaitInSeconds = 0.0f;
    float respawnIntervalInSeconds = 30.0f;

protected:
    void OnDestroy() override;

private:
    // What the territory follows of one of its mobs, from its spawn until the mob or the
    // territory is destroyed: its going down and its despawn.
    struct Mob {
        Platform::Core::Ref<CharacterBehaviour> character;
        int destroyCallback = -1;
        Platform::Reactive::CompositeDisposable subscriptions;
    };

    int LiveCount();
    void SpawnOne();
    void Adopt(CharacterBehaviour* mob);
    void Remove(CharacterBehaviour* mob);
    Platform::Async::Task<> RespawnLater(Platform::Async::CancellationToken token);

    Factory factoryMethod_;
    std::vector<Platform::Core::Ref<CharacterBehaviour>> activeMobs_;
    std::vector<std::shared_ptr<Mob>> followed_;
    Platform::Reactive::Subject<CharacterBehaviour*> onSpawn_;
    Platform::Reactive::Subject<CharacterBehaviour*> onDead_;
    Platform::Reactive::CompositeDisposable subscriptions_;
    Platform::Async::CancellationTokenSource cancellationTokenSource_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvik::Battle
