#pragma once
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/character/InGameCharacterRole.h"
#include "src/behaviour/UniqueBehaviour.h"

namespace Platform::Core {
class Transform;
}
namespace Platform::Physics {
class Collider;
}

namespace Orvik::Battle {

class CharacterBehaviour;
class IHighlightable;

// The battle's world, one per stage scene: the registry of its characters, the stage's height
// limit and its highlightable objects.
class GameEnvironment : public UniqueBehaviour<GameEnvironment> {
public:
    using Vector3 = Platform::Math::Vector3;

    GameEnvironment() = default;
    GameEnvironment(const GameEnvironment& other) : UniqueBehaviour(other), heightLimit(other.heightLimit) {}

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

    // A group of spawn points of one role, authored on the stage.
    struct SpawnPointGroup {
        InGameCharacterRole role = InGameCharacterRole::Survivor;
        std::vector<Vector3> points;
    };
    // The group of the role whose first point is nearest to the position; none without one.
    const SpawnPointGroup* GetNearestSpawnPointGroup(InGameCharacterRole role, const Vector3& position) const;
    // The group's point at the index for a survivor with a group, else the first point of the
    // role's first group; none when the stage has no such point.
    std::optional<Vector3> SpawnPoint(InGameCharacterRole role, const SpawnPointGroup* group, std::size_t index) const;

    // The stage's height limit; no limit unless the stage sets one.
    float HeightLimit() const { return heightLimit; }
    // Open while the spectator view is.
    bool IsCharacterWatcherActive() const { return isCharacterWatcherActive_; }

    void Register(IHighlightable* highlightable);
    void Unregister(IHighlightable* highlightable);
    const std::vector<IHighlightable*>& Highlightables() const { return highlightables_; }
    const std::vector<Platform::Physics::Collider*>& HighlightableColliders() const { return highlightableColliders_; }

    // Authored on the stage.
    std::vector<SpawnPointGroup> spawnPointGroups;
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
};

}  // namespace Orvik::Battle
