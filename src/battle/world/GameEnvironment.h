#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/character/InGameCharacterRole.h"
#include "src/battle/world/IHighlightableRegistry.h"
#include "src/battle/world/MetaRepository.h"
#include "src/behaviour/UniqueBehaviour.h"
#include "src/utils/IntervalTask.h"
#include "src/utils/TaskQueue.h"

namespace Platform::Core {
class Transform;
}
namespace Platform::Physics {
class Collider;
}

namespace Orvik::MasterData {
class AbstractInGameItemMasterData;
}

namespace Orvik::Battle {

class AutoUnlocker;
class CharacterBehaviour;
class CharacterWatcher;
class CharacterWatcherFactory;
class HealSkillEffectApplier;
class IHighlightable;
class LockDeviceTerminal;
class NetworkDynamicObstacle;
class PickableBehaviour;
class EffectVolumeBehaviour;
class PositionTarget;
class SpawnPoint;
class SpawnPointGroup;
class StageIntroCinematics;
class Territory;
class TreasureSpawnPoint;

// The battle's world, one per stage scene: the registry of its characters, the stage's markers
// (found by Build), its highlightable objects, and the requests through which skill effects on
// any peer ask the host for world changes. It also runs the spectator switch and the mobs'
// logic level of detail.
class GameEnvironment : public UniqueBehaviour<GameEnvironment>, public Platform::DI::IInjectable, public IHighlightableRegistry {
public:
    using Vector3 = Platform::Math::Vector3;

    // A mob's LogicLod is the index of the first of these (then the largest int) its distance to
    // the nearest player character stays below.
    std::array<int, 5> LogicLodThresholds{25, 100, 250, 500, 1000};
    static constexpr float LogicLodIntervalSeconds = 0.1f;

    GameEnvironment();
    GameEnvironment(const GameEnvironment& other);
    ~GameEnvironment() override;

    // Without a repository the environment keeps one of its own; without a factory there is no
    // spectating.
    void Inject(MetaRepository* metaRepository, CharacterWatcherFactory* characterWatcherFactory);
    void Inject(Platform::DI::DiContainer& container) override;

    // Collects the stage's markers of the loaded scenes, takes the height limit (none: unlimited)
    // and completes at once. Marker lookups before it find nothing.
    Platform::Async::Task<> Build();

    // Adds the character, publishes it as spawned and follows its watcher events; twice is once.
    void Register(CharacterBehaviour* character);
    // Publishes the character as despawned, removes it and drops those subscriptions.
    void Unregister(CharacterBehaviour* character);
    // Every registered character that is still there, in registration order.
    std::vector<CharacterBehaviour*> characters() const;
    // The older names of Register and Unregister.
    void RegisterCharacter(CharacterBehaviour* character) { Register(character); }
    void UnregisterCharacter(CharacterBehaviour* character) { Unregister(character); }

    std::vector<CharacterBehaviour*> Characters() const { return characters(); }

    Platform::Reactive::Observable<CharacterBehaviour*> OnSpawnCharacter() const { return onCharacterSpawned_; }
    Platform::Reactive::Observable<CharacterBehaviour*> OnDeSpawnCharacter() const { return onCharacterDespawned_; }
    // A registered character changed state while a survivor.
    Platform::Reactive::Observable<CharacterBehaviour*> OnSurvivorStateChanged() const { return onSurvivorStateChanged_; }

    // The first registered character controlled on this peer, or none.
    CharacterBehaviour* LocalCharacter() const;
    // The first registered killer, or none.
    CharacterBehaviour* Killer() const;
    // The first registered immortal killer, or none.
    CharacterBehaviour* ImmortalKillerKiller() const;
    // The first registered mimic survivor, or none.
    CharacterBehaviour* MimicSurvivor() const;
    std::vector<CharacterBehaviour*> Survivors() const;
    // Survivors and the killer.
    std::vector<CharacterBehaviour*> PlayerCharacters() const;
    std::vector<CharacterBehaviour*> Mobs() const;

    void Register(LockDeviceTerminal* terminal);
    void Unregister(LockDeviceTerminal* terminal);
    void Register(PickableBehaviour* pickable);
    void Unregister(PickableBehaviour* pickable);
    std::vector<LockDeviceTerminal*> Terminals() const;
    std::vector<PickableBehaviour*> Pickables() const;
    // The skill volumes standing in the stage.
    void Register(EffectVolumeBehaviour* volume);
    void Unregister(EffectVolumeBehaviour* volume);
    std::vector<EffectVolumeBehaviour*> EffectVolumes() const;
    // The terminals within `range` of the centre.
    std::vector<LockDeviceTerminal*> FindTerminals(const Vector3& center, float range) const;

    // The characters within `radius` of `from` that share its context, in registration order,
    // `from` excluded.
    std::vector<CharacterBehaviour*> FindCharacters(const CharacterBehaviour* from, float radius) const;
    // The characters within `radius` of the centre, in registration order.
    std::vector<CharacterBehaviour*> FindCharacters(const Vector3& center, float radius) const;
    // The others of that role.
    std::vector<CharacterBehaviour*> FindCharacters(const CharacterBehaviour* from, InGameCharacterRole role) const;
    // What `from` sees or hears within the longer of its eye and ear ranges: the brains' senses.
    std::vector<CharacterBehaviour*> FindCharactersBySensor(const CharacterBehaviour* from) const;

    // Whether `from` sees `to`: both initialised, `to`'s eye within `from`'s view angle (unless
    // ignored) and range, `to` not in stealth, and nothing on the line between the eyes.
    bool Visible(const CharacterBehaviour* from, const CharacterBehaviour* to, bool ignoreFov) const;
    // The line test alone: no "Default" collider between `to` and `from`'s eye.
    bool Visible(const CharacterBehaviour* from, const Platform::Core::Transform* to, bool ignoreFov) const;
    // Whether `from` hears `to`: `to`'s eye within the ear's angle (unless ignored) and range, and
    // `to` louder than the threshold. Walls do not stop sound.
    bool NoiseComing(const CharacterBehaviour* from, const CharacterBehaviour* to, float threshold, bool ignoreFov) const;

    // The stage's markers of each kind, in scene order (empty before Build).
    std::vector<Battle::SpawnPoint*> SpawnPoints() const;
    std::vector<Battle::SpawnPointGroup*> SpawnPointGroups() const;
    std::vector<Battle::Territory*> Territories() const;
    std::vector<Battle::TreasureSpawnPoint*> TreasureSpawnPoint() const;
    std::vector<Battle::PositionTarget*> PositionTargets() const;
    // The first intro cinematics marker, or none.
    Battle::StageIntroCinematics* StageIntroCinematics() const;
    // The territories that take the killer's divine beast.
    std::vector<Battle::Territory*> DevineBeastTerritories() const;

    // One of the role's groups, each as likely; null when the stage has none.
    Battle::SpawnPointGroup* SpawnPointGroup(InGameCharacterRole role) const;
    // The role's group whose position is nearest to the position (the earlier on a tie); null
    // when the stage has none.
    Battle::SpawnPointGroup* GetNearestSpawnPointGroup(InGameCharacterRole role, const Vector3& position) const;
    // Where a player enters: a survivor with a group gets the group's point at the index
    // (wrapping; the group's own transform without points), one without a group the stage's
    // first survivor point, the killer the first killer point. Throws std::out_of_range for
    // another role and std::runtime_error when the stage has no point for the role.
    Platform::Core::Transform* SpawnPoint(InGameCharacterRole role, const Battle::SpawnPointGroup* group,
                                          std::size_t index) const;

    // Where an item the dropper lets fall lands: where its eye looks down ahead, else
    // `minDistance` ahead (turned by up to 15 degrees), moved onto the walkable mesh near there.
    Vector3 DropItemPosition(const CharacterBehaviour* dropper, float minDistance) const;
    // Puts a placed object on the ground below the position (within 100 units, on "Default"):
    // the position moves to the hit and the rotation keeps its yaw but leans up to the ground's
    // normal; then the position moves onto the walkable mesh within a unit. Without a hit the
    // rotation stays.
    static void ProjectToGround(Vector3& position, Platform::Math::Quaternion& rotation);

    // The stage's height limit; no limit unless the stage sets one.
    float HeightLimit() const { return heightLimit; }
    // Open while the spectator view is.
    bool IsCharacterWatcherActive() const { return isCharacterWatcherActive_; }
    Battle::CharacterWatcher* CharacterWatcher() const;
    // Queue the spectator's start (watching from the character) and stop; at most two wait.
    void StartCharacterWatcher(CharacterBehaviour* character);
    void StopCharacterWatcher();

    void Register(IHighlightable* highlightable) override;
    void Unregister(IHighlightable* highlightable) override;
    const std::vector<IHighlightable*>& Highlightables() const { return highlightables_; }
    // The live colliders of the registered highlightables (a collider may go before its owner).
    const std::vector<Platform::Physics::Collider*>& HighlightableColliders() const;

    // Requests served by the host's modules; any peer may raise them.
    struct SpawnItemRequest {
        CharacterBehaviour* invoker = nullptr;
        std::shared_ptr<const MasterData::AbstractInGameItemMasterData> itemMasterData;
        Vector3 position;
        int useCount = 0;
        int maxUseCount = 0;
    };
    struct SpawnDynamicObstacleRequest {
        CharacterBehaviour* invoker = nullptr;
        const NetworkDynamicObstacle* obstacleTemplate = nullptr;
        Vector3 position;
        Platform::Math::Quaternion rotation;
        float lifetime = 0.0f;
        // The character whose skill asks, and the template's address, by which a client peer
        // names the obstacle to the host.
        CharacterBehaviour* owner = nullptr;
        std::string templateAddress;
    };
    // One tick of healing or damage over time.
    struct OverTimeRequest {
        CharacterBehaviour* target = nullptr;
        int amount = 0;
    };

    void SpawnItem(CharacterBehaviour* invoker, std::shared_ptr<const MasterData::AbstractInGameItemMasterData> item,
                   const Vector3& position, int useCount, int maxUseCount);
    void SpawnDynamicObstacle(CharacterBehaviour* invoker, const NetworkDynamicObstacle* obstacleTemplate,
                              const Vector3& position, const Platform::Math::Quaternion& rotation, float lifetime,
                              CharacterBehaviour* owner = nullptr, std::string templateAddress = {});
    void HealOverTime(CharacterBehaviour* target, int healAmount);
    void DamageOverTime(CharacterBehaviour* target, int damageAmount);
    void NotifyHealSkillEffectApplierSpawned(HealSkillEffectApplier* applier);
    void NotifyHealSkillEffectApplierDespawned(HealSkillEffectApplier* applier);
    void NotifyAutoUnlockerSpawned(AutoUnlocker* unlocker);
    void NotifyAutoUnlockerDespawned(AutoUnlocker* unlocker);
    // Places a copy of the template at the terminal, starts it unlocking and announces it.
    AutoUnlocker* StartAutoUnlocker(CharacterBehaviour* owner, LockDeviceTerminal* lockDeviceTerminal,
                                    const AutoUnlocker* autoUnlockerTemplate, float unlockSpeed);
    // Announces the end, then ends the unlocking (the object goes a few seconds later).
    void EndAutoUnlocker(AutoUnlocker* autoUnlocker);
    // Puts a copy of the template on the target and announces it.
    HealSkillEffectApplier* StartHealSkill(CharacterBehaviour* owner, CharacterBehaviour* target,
                                           const Platform::Core::GameObject* healSkillTemplate, int healAmount);
    // Announces the end (the host heals then), then removes the applier's object.
    void EndHealSkill(HealSkillEffectApplier* applier);

    // Plain streams: a subscriber hears only what comes after it subscribed.
    Platform::Reactive::Observable<SpawnItemRequest> OnSpawnItem() const { return onSpawnItem_; }
    Platform::Reactive::Observable<SpawnDynamicObstacleRequest> OnSpawnDynamicObstacle() const {
        return onSpawnDynamicObstacle_;
    }
    Platform::Reactive::Observable<OverTimeRequest> OnHealOverTime() const { return onHealOverTime_; }
    Platform::Reactive::Observable<OverTimeRequest> OnDamageOverTime() const { return onDamageOverTime_; }
    Platform::Reactive::Observable<HealSkillEffectApplier*> OnHealSkillEffectApplierSpawned() const {
        return onHealSkillEffectApplierSpawned_;
    }
    Platform::Reactive::Observable<HealSkillEffectApplier*> OnHealSkillEffectApplierDespawned() const {
        return onHealSkillEffectApplierDespawned_;
    }
    Platform::Reactive::Observable<AutoUnlocker*> OnAutoUnlockerSpawned() const { return onAutoUnlockerSpawned_; }
    Platform::Reactive::Observable<AutoUnlocker*> OnAutoUnlockerDespawned() const { return onAutoUnlockerDespawned_; }

    // The stage's height limit until Build reads the stage's own.
    float heightLimit = std::numeric_limits<float>::infinity();

    // Sets every mob's LogicLod from the player characters' positions; runs every 0.1 s.
    void UpdateActiveSpot();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    MetaRepository& Repository() const;
    Platform::Async::Task<> StartWatcherJob(Platform::Core::Ref<CharacterBehaviour> character);
    Platform::Async::Task<> StopWatcherJob(Platform::Async::CancellationToken token);

    struct Entry {
        Platform::Core::Ref<CharacterBehaviour> character;
        Platform::Reactive::CompositeDisposable subscriptions;
    };
    Platform::Core::Ref<MetaRepository> metaRepository_;
    mutable std::shared_ptr<MetaRepository> ownRepository_;
    CharacterWatcherFactory* characterWatcherFactory_ = nullptr;
    std::vector<std::shared_ptr<Entry>> characters_;
    std::vector<Platform::Core::Ref<LockDeviceTerminal>> terminals_;
    std::vector<Platform::Core::Ref<PickableBehaviour>> pickables_;
    std::vector<Platform::Core::Ref<EffectVolumeBehaviour>> effectVolumes_;
    Platform::Reactive::Subject<CharacterBehaviour*> onCharacterSpawned_;
    Platform::Reactive::Subject<CharacterBehaviour*> onCharacterDespawned_;
    Platform::Reactive::Subject<CharacterBehaviour*> onSurvivorStateChanged_;
    std::unique_ptr<TaskQueue> taskQueue_;
    IntervalTask intervalTask_;
    std::vector<Vector3> activeSpots_;
    bool isCharacterWatcherActive_ = false;
    Platform::Core::Ref<Battle::CharacterWatcher> characterWatcher_;
    std::vector<IHighlightable*> highlightables_;
    struct HighlightableCollider {
        IHighlightable* owner = nullptr;
        Platform::Core::Ref<Platform::Physics::Collider> collider;
    };
    std::vector<HighlightableCollider> highlightableColliderEntries_;
    mutable std::vector<Platform::Physics::Collider*> highlightableColliders_;  // rebuilt on each ask
    Platform::Reactive::Subject<SpawnItemRequest> onSpawnItem_;
    Platform::Reactive::Subject<SpawnDynamicObstacleRequest> onSpawnDynamicObstacle_;
    Platform::Reactive::Subject<OverTimeRequest> onHealOverTime_;
    Platform::Reactive::Subject<OverTimeRequest> onDamageOverTime_;
    Platform::Reactive::Subject<HealSkillEffectApplier*> onHealSkillEffectApplierSpawned_;
    Platform::Reactive::Subject<HealSkillEffectApplier*> onHealSkillEffectApplierDespawned_;
    Platform::Reactive::Subject<AutoUnlocker*> onAutoUnlockerSpawned_;
    Platform::Reactive::Subject<AutoUnlocker*> onAutoUnlockerDespawned_;
};

}  // namespace Orvik::Battle
