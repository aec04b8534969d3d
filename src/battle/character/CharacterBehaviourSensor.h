#pragma once
#include <array>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/battle/character/InGameCharacterRole.h"
#include "src/utils/IntervalTask.h"

namespace Platform::Core {
class Transform;
}
namespace Platform::Physics {
class Collider;
}

namespace Orvik::Battle {

class AbstractCharacterBody;
class CharacterBehaviour;
class IContextualActionTarget;

// What a character notices around it, found by six periodic tasks ticked from the character's
// fixed step: the colliders in front of its eyes, the killer's possession and mimic targets, the
// contextual target, a survivor's distance to the killer, the killer side's highlights, and hidden
// enemies it can see. The results are reactive values; the tasks serving only the local player
// check ControlEnabled themselves.
class CharacterBehaviourSensor {
public:
    static constexpr int MaxColliders = 10;
    // Full opening angle, in degrees, of the camera cone for killer targets and for the contextual
    // targets of every role but the survivor.
    static constexpr float PossessionTargetDetectionAngle = 45.0f;

    // Registers the six tasks; each runs at the first tick, then once per its interval.
    explicit CharacterBehaviourSensor(Battle::CharacterBehaviour* owner);

    // Ticks the tasks while the character has a body.
    void FixedUpdate();

    // A target destroyed since it was found reads as none.
    Battle::CharacterBehaviour* PossessionTarget() const;
    void SetPossessionTarget(Battle::CharacterBehaviour* value);
    Battle::CharacterBehaviour* MimicTarget() const;
    void SetMimicTarget(Battle::CharacterBehaviour* value);
    // So is a contextual target destroyed since it was set (an item another survivor took).
    IContextualActionTarget* ContextualActionTarget() const;
    void SetContextualActionTarget(IContextualActionTarget* value);
    bool HasPossessionTarget() const { return PossessionTarget() != nullptr; }
    bool HasMimicTarget() const { return MimicTarget() != nullptr; }
    bool HasContextualActionTarget() const { return ContextualActionTarget() != nullptr; }

    Platform::Reactive::Observable<bool> OnEnterNearByKiller() const { return nearByKiller; }
    Platform::Reactive::Observable<float> OnDistanceToKillerChanged() const { return distanceToKiller; }
    Platform::Reactive::Observable<Battle::CharacterBehaviour*> OnChangePossessionTarget() const;
    bool NearByKiller() const { return nearByKiller.Value(); }
    float DistanceToKiller() const { return distanceToKiller.Value(); }

    // The body's eye, the composition's body, the character's transform and role.
    Platform::Core::Transform* Eye() const;
    AbstractCharacterBody* Body() const;
    Platform::Core::Transform* Transform() const;
    InGameCharacterRole CharacterRole() const;

    // Whether the character could act on the collider's object: same context, and an
    // IContextualActionTarget on it that qualifies for the character's role.
    bool IsContextualActionTarget(const Platform::Physics::Collider* collider) const;
    // The role rules; std::out_of_range for a role outside the enumeration.
    bool IsContextualActionTarget(IContextualActionTarget* component) const;

private:
    using CharacterRef = Platform::Core::Ref<Battle::CharacterBehaviour>;

    void UpdateTargets(float deltaTime);
    void UpdateKillerTarget(float deltaTime);
    void UpdateContextualActionTarget(float deltaTime);
    void UpdateEnemyDistance(float deltaTime);
    void UpdateHighlightables(float deltaTime);
    void RevealEnemy(float deltaTime);

    bool IsInteractiveObject(IContextualActionTarget* component) const;
    bool IsRecoverableCharacter(IContextualActionTarget* component) const;
    bool IsPickableItem(IContextualActionTarget* component) const;
    bool InCameraCone(const Platform::Core::Transform& target) const;
    bool VisibleFromCharacter(const Platform::Core::Transform& target) const;
    // Stable, by squared distance from the character to each collider's closest point.
    void SortByCloseness();

    Platform::Reactive::ReactiveProperty<bool> nearByKiller{false};
    Platform::Reactive::ReactiveProperty<float> distanceToKiller{0.0f};
    Platform::Reactive::ReactiveProperty<IContextualActionTarget*> contextualActionTarget{nullptr};
    // The component behind the target, when it is one: it tells whether the target still exists.
    Platform::Core::Ref<Platform::Core::Component> contextualActionTargetComponent;
    bool contextualActionTargetIsComponent = false;
    Platform::Reactive::ReactiveProperty<CharacterRef> possessionTarget{CharacterRef()};
    Platform::Reactive::ReactiveProperty<CharacterRef> mimicTarget{CharacterRef()};
    IntervalTask intervalTask;
    std::array<Platform::Physics::Collider*, MaxColliders> colliders{};

public:
    // The colliders on the character layers and on the "Default" layer that the body's target
    // detection view saw at the last UpdateTargets; one destroyed since reads as none.
    std::vector<Platform::Core::Ref<Platform::Physics::Collider>> CharacterColliders;
    std::vector<Platform::Core::Ref<Platform::Physics::Collider>> DefaultColliders;

private:
    Battle::CharacterBehaviour* CharacterBehaviour;
    // Reused between runs so that sorting allocates nothing once warm.
    std::vector<std::pair<float, Platform::Physics::Collider*>> sortBuffer_;
};

}  // namespace Orvik::Battle
