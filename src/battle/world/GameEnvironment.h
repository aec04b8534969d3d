#pragma once
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/character/InGameCharacterRole.h"
#include "src/battle/world/MetaRepository.h"
#include "src/behaviour/UniqueBehaviour.h"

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
class HealSkillEffectApplier;
class IHighlightable;
class NetworkDynamicObstacle;
class SpawnPoint;
class SpawnPointGroup;
class Territory;
class TreasureSpawnPoint;

// The battle's world, one per stage scene: the registry of its characters, the stage's markers
// (found by Build), its highlightable objects, and the requests through which skill effects on
// any peer ask the host for world changes.
class GameEnvironment : public UniqueBehaviour<GameEnvironment> {
public:
    using Vector3 = Platform::Math::Vector3;

    GameEnvironment() = default;
    GameEnvironment(const GameEnvironment& other) : UniqueBehaviour(other), heightLimit(other.heightLimit) {}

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

    Platform::Reactive::Observable<CharacterBehaviour*> OnCharacterSpawned() const { return onCharacterSpawned_; }
    Platform::Reactive::Observable<CharacterBehaviour*> OnCharacterDespawned() const { return onCharacterDespawned_; }

    // The first registered character controlled on this peer, or none.
    CharacterBehaviour* LocalCharacter() const;
    // The first registered killer, or none.
    CharacterBehaviour* Killer() const;
    // The first registered mimic survivor, or none.
    CharacterBehaviour* MimicSurvivor() const;

    // The characters within `radius` of `from` that share its context, in registration order,
    // `from` excluded.
    std::vector<CharacterBehaviour*> FindCharacters(const CharacterBehaviour* from, float radius) const;
    // The characters within `radius` of the centre, in registration order.
    std::vector<CharacterBehaviour*> FindCharacters(const Vector3& center, float radius) const;

    // Whether `from` sees `to`: both initialised, `to`'s eye within `from`'s view angle (unless
    // ignored) and range, `to` not in stealth, and nothing on the line between the eyes.
    bool Visible(const CharacterBehaviour* from, const CharacterBehaviour* to, bool ignoreFov) const;
    // The line test alone: no "Default" collider between `to` and `from`'s eye.
    bool Visible(const CharacterBehaviour* from, const Platform::Core::Transform* to, bool ignoreFov) const;

    // The stage's markers of each kind, in scene order (empty before Build).
    std::vector<Battle::SpawnPoint*> SpawnPoints() const;
    std::vector<Battle::SpawnPointGroup*> SpawnPointGroups() const;
    std::vector<Battle::Territory*> Territories() const;
    std::vector<Battle::TreasureSpawnPoint*> TreasureSpawnPoint() const;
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

    // The stage's height limit; no limit unless the stage sets one.
    float HeightLimit() const { return heightLimit; }
    // Open while the spectator view is.
    bool IsCharacterWatcherActive() const { return isCharacterWatcherActive_; }

    void Register(IHighlightable* highlightable);
    void Unregister(IHighlightable* highlightable);
    const std::vector<IHighlightable*>& Highlightables() const { return highlightables_; }
    const std::vector<Platform::Physics::Collider*>& HighlightableColliders() const { return highlightableColliders_; }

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
    };
    // One tick of healing or damage over time.
    struct OverTimeRequest {
        CharacterBehaviour* target = nullptr;
        int amount = 0;
    };

    void SpawnItem(CharacterBehaviour* invoker, std::shared_ptr<const MasterData::AbstractInGameItemMasterData> item,
                   const Vector3& position, int useCount, int maxUseCount);
    void SpawnDynamicObstacle(CharacterBehaviour* invoker, const NetworkDynamicObstacle* obstacleTemplate,
                              const Vector3& position, const Platform::Math::Quaternion& rotation, float lifetime);
    void HealOverTime(CharacterBehaviour* target, int healAmount);
    void DamageOverTime(CharacterBehaviour* target, int damageAmount);
    void NotifyHealSkillEffectApplierSpawned(HealSkillEffectApplier* applier);
    void NotifyHealSkillEffectApplierDespawned(HealSkillEffectApplier* applier);
    void NotifyAutoUnlockerSpawned(AutoUnlocker* unlocker);
    void NotifyAutoUnlockerDespawned(AutoUnlocker* unlocker);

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

protected:
    void OnDestroy() override;

private:
    struct Entry {
        Platform::Core::Ref<CharacterBehaviour> character;
        Platform::Reactive::CompositeDisposable subscriptions;
    };
    std::vector<std::shared_ptr<Entry>> characters_;
    Platform::Reactive::Subject<CharacterBehaviour*> onCharacterSpawned_;
    Platform::Reactive::Subject<CharacterBehaviour*> onCharacterDespawned_;
    bool isCharacterWatcherActive_ = false;
    std::vector<IHighlightable*> highlightables_;
    std::vector<Platform::Physics::Collider*> highlightableColliders_;
    MetaRepository metaRepository_;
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
