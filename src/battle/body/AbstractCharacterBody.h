/*
 * Declares the core that all bodies share: public settings and live state, a virtual contract for
 * moving and acting, and streams to subscribe to. A tick reaches a body through Move, MotionMove,
 * DoNotMove or UpdateFromNavMeshAgent, and the result stays in shared fields such as Velocity,
 * Grounded and TargetForward, which later steps and the next tick read again. Turning is bracketed
 * by two helpers: TakeOutsideFacing runs before the new facing is worked out, RememberFacing after
 * the rotation is written. The character pointer starts out null, so code here and in subclasses
 * has to work without a character.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "platform/animation/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/battle/body/BreathState.h"
#include "src/battle/body/CharacterVisibility.h"
#include "src/masterdata/InGameCharacterRole.h"

namespace Platform::Physics {
class CharacterController;
}
namespace Platform::Navigation {
class NavMeshAgent;
// A forward declaration is enough to declare a function returning this by value, but whoever calls
// NavMeshQueryFilter() must include the full definition.
struct NavMeshQueryFilter;
}

namespace Orvik::Battle {

class CharacterBehaviour;
class InGameCharacterInput;
class ICharacterAnimationController;
class IBasicActionAnimationController;
class CharacterBodyMaterial;
class CharacterBodySilhouette;
class Footprinter;
class FieldOfView;
class VisualEffectLocator;
class WeaponConstraint;
class AbstractWeapon;
struct RecoilParameter;
struct MotionMovement;
// Naming the underlying type makes the enum complete here, so the movement property can hold it by
// value. The type must match the one in the enum's own header.
enum class CharacterMovement : std::int32_t;

// The root of every character body: the character decides, the body carries out. It keeps the
// model's anchors, the movement state the character hands in, how conspicuous the body is to
// artificial brains and how it shows to the local player's character.
class AbstractCharacterBody : public Platform::Core::Behaviour {
public:
    static constexpr float DamageFlashDuration = 1.0f;

    // The observer visibility is computed against: the local player's character.
    struct VisibilitySubject {
        MasterData::InGameCharacterRole Role = MasterData::InGameCharacterRole::Killer;
        float FootprintVisibleTime = 0.0f;
        // Compares role and footprint time exactly, so two subjects with the same role but
        // different times are different.
        bool operator==(const VisibilitySubject&) const = default;
    };

    // Set on the body asset.
    Platform::Core::Ref<Platform::Core::Transform> eye;
    // Besides anchoring the model, this is what the runner tips over at 0 hit points when there is
    // no animation controller.
    Platform::Core::Ref<Platform::Core::Transform> meshRoot;
    Platform::Core::Ref<Footprinter> footprinter;
    Platform::Core::Ref<Platform::Core::Transform> cameraFollowTargetTransform;
    Platform::Core::Ref<Platform::Core::Transform> cameraLookAtTargetTransform;
    Platform::Core::Ref<Platform::Core::Transform> weaponSoundPivot;
    std::shared_ptr<FieldOfView> eyeFieldOfView;  // own copy per body
    Platform::Animation::AnimationCurve eyeSightCurve;
    std::shared_ptr<FieldOfView> targetDetectionFieldOfView;  // own copy per body
    std::shared_ptr<FieldOfView> earFieldOfView;  // own copy per body
    // Not owned, and may be null: the runner then lays the model down itself instead of relying on
    // a death animation.
    ICharacterAnimationController* characterAnimationController = nullptr;
    // On runners this is more than a setting: each completed move overwrites it with what the
    // animation controller reports, or with false if there is none.
    bool forwardMoveOnly = false;
    float attackingSpaceRadius = 5.0f;
    float personalSpaceRadius = 2.0f;
    Platform::Core::Ref<Platform::Core::Transform> weaponRoot;
    Platform::Core::Ref<WeaponConstraint> weaponConstraint;
    std::string navMeshAgentTypeName;
    Platform::Core::Ref<VisualEffectLocator> vfxLocator;
    Platform::Core::Ref<Battle::CharacterBodyMaterial> characterBodyMaterial;

    ~AbstractCharacterBody() override;

    // A subclass with references of its own extends this and calls the base version first, as the
    // runner does for its sound player.
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Virtual contract, in slot order.
    virtual bool IsReadyFireRotaion() const { return true; }
    // Inside the class the function name hides the type of the same name, which is why such types
    // are written with Battle:: in front.
    virtual Battle::BreathState BreathState() const { return Battle::BreathState::None; }
    virtual void Dying() = 0;
    virtual void Skill() = 0;
    virtual void Pose() = 0;
    // In units per second; the floater converts its km/h settings before returning them.
    virtual float NavMeshAgentSpeed() const = 0;
    // In km/h, unlike NavMeshAgentSpeed: the floater returns the run ability's walk speed
    // unconverted, and the runner multiplies that same setting by KmhToUnits before comparing it
    // with a velocity.
    virtual float WalkSpeed() const = 0;
    virtual bool ReadyToTriggerWeapon() const = 0;
    virtual bool InExclusiveAction() const = 0;
    virtual bool IsCurrentActionEnd() const = 0;
    virtual void UpdateFromNavMeshAgent(Platform::Navigation::NavMeshAgent& agent, float deltaTime) = 0;
    // The ground normal is kept for the slope check that follows the move. The height limit only
    // matters to bodies that climb: the floater stops rising there, the runner ignores it.
    virtual void Move(const InGameCharacterInput& input, const Platform::Math::Vector3& groundNormal, float heightLimit,
                      float deltaTime) = 0;
    // The weapon's motion supplies the horizontal velocity here. On a runner the stick is ignored,
    // while the jump ability and the camera still follow the player's input.
    virtual void MotionMove(const InGameCharacterInput& input, const Platform::Math::Vector3& groundNormal,
                            const MotionMovement& weaponMovement, float deltaTime) = 0;
    // Turns the body and the camera without moving the controller. Floater and runner both ignore
    // the ground normal passed here.
    virtual void DoNotMove(const InGameCharacterInput& input, const Platform::Math::Vector3& groundNormal,
                           float deltaTime) = 0;
    virtual void UpdateRotation(const InGameCharacterInput& input, float deltaTime) = 0;
    // The runner passes its velocity through here and then moves by the Velocity field, so an
    // override has to leave the result in that field.
    virtual void SetVelocity(const Platform::Math::Vector3& velocity) = 0;
    virtual void AttachWeapon(AbstractWeapon& weapon) = 0;
    virtual void AttachMedicalKit() = 0;
    // Not binding on every body: the floater overrides it with an empty function.
    virtual void SetMovementSpeedScale(float scale) = 0;
    virtual void Attach(Battle::CharacterBehaviour& character);
    virtual void Recoil(const RecoilParameter& recoilParameter);

    void Show();
    void Hide();
    // From the local player's character; none leaves the body as it shows.
    void SetVisibilitySubject(const Battle::CharacterBehaviour* from);
    void SetMovement(Battle::CharacterMovement value);
    // Holds only until the body next works out its ground state, which overwrites the flag without
    // looking at its old value.
    void SetGrounded(bool value) { Grounded = value; }
    void PlayDamageFlash();
    // None without a material. `from` may be none (a silhouette with no source, the treasure's).
    std::shared_ptr<CharacterBodySilhouette> ApplySilhouette(const Battle::CharacterBehaviour* from, const Platform::Math::Color& color,
                                             float duration);
    void DisableAllSilhouette();
    void ReplicateAnimationState(const std::string& animationStateId);
    void Focus();
    void UpdateAimingTarget(const Platform::Math::Vector3& aimingTarget);
    void EnableAimIK();
    void DisableAimIK();
    // Angles are in degrees. The yaw need not lie within one turn: a behind-look at yaw 270 passes
    // 450.
    void UpdateCameraTarget(float pitch, float yaw);
    void AttachWeaponModel(AbstractWeapon& weaponModel);
    void DetachWeaponModel();
    void SetCharacter3dModelOffset();

    Platform::Reactive::Observable<std::string> OnAnimationStateChanged() const;
    Platform::Reactive::Observable<float> OnNoise() const { return onNoise; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnFocus() const { return onFocus; }
    // The property itself is the stream, so a subscriber gets the current movement first and then
    // each change.
    Platform::Reactive::Observable<Battle::CharacterMovement> OnMovementChange() const { return movement; }
    Battle::CharacterMovement CharacterMovement() const { return movement.Value(); }
    bool Attached() const { return CharacterBehaviour != nullptr; }
    bool IsIKEnabled() const;
    bool IsIKAcceptable() const;
    std::string AnimationState() const;
    const std::string& NavMeshAgentTypeName() const { return navMeshAgentTypeName; }
    Battle::CharacterBodyMaterial* CharacterBodyMaterial() const;
    Battle::VisualEffectLocator* VfxLocator() const;
    // This getter and the similar ones below hand out plain pointers without ownership. Check for
    // null, as the runner does with meshRoot.
    Platform::Core::Transform* MeshRoot() const { return meshRoot.get(); }
    Platform::Core::Transform* WeaponSoundPivot() const { return weaponSoundPivot.get(); }
    Platform::Core::Transform* Eye() const { return eye.get(); }
    FieldOfView* EyeFieldOfView() const { return eyeFieldOfView.get(); }
    const Platform::Animation::AnimationCurve& EyeSightCurve() const { return eyeSightCurve; }
    FieldOfView* TargetDetectionFieldOfView() const { return targetDetectionFieldOfView.get(); }
    FieldOfView* EarFieldOfView() const { return earFieldOfView.get(); }
    Platform::Core::Transform* CameraFollowTargetTransform() const { return cameraFollowTargetTransform.get(); }
    Platform::Core::Transform* CameraLookAtTargetTransform() const { return cameraLookAtTargetTransform.get(); }
    float AttackingSpaceRadius() const { return attackingSpaceRadius; }
    float PersonalSpaceRadius() const { return personalSpaceRadius; }
    bool ForwardMoveOnly() const { return forwardMoveOnly; }
    Platform::Core::Transform* EffectsParent();
    Platform::Math::Vector3 EffectScale() const;
    Platform::Navigation::NavMeshQueryFilter NavMeshQueryFilter() const;
    ICharacterAnimationController* CharacterAnimationController() const { return characterAnimationController; }
    AbstractWeapon* CurrentWeaponModel() const;
    const std::optional<VisibilitySubject>& CurrentVisibilitySubject() const { return visibilitySubject; }
    // The damage-flash strength last handed to the material.
    float DamageFlashValue() const { return flashAmount_; }
    void UpdateAttentionLevel(float deltaTime);
    void UpdateVisibility();

    // State.
    bool ReverseHorizontalMovement = false;
    // In world space, units per second. It must survive between ticks, because the floater blends
    // each new velocity from the last one.
    Platform::Math::Vector3 Velocity;
    // While this is set, bodies turn the character's transform; otherwise they turn their own.
    Battle::CharacterBehaviour* CharacterBehaviour = nullptr;
    // May be null. Floater and runner then still compute a velocity but move nothing, and no
    // contact with the ground is reported.
    Platform::Physics::CharacterController* CharacterController = nullptr;
    // May be null. While the agent is enabled, a runner counts as grounded whatever the controller
    // says.
    Platform::Navigation::NavMeshAgent* NavmeshAgent = nullptr;
    Platform::Reactive::ReactiveProperty<CharacterVisibility> Visibility{CharacterVisibility::Visible};
    Platform::Reactive::ReactiveProperty<float> FootPrintFadeTime{0.0f};
    bool Grounded = false;
    // A normal of almost no length is read as level ground, so the slope angle is 0 rather than a
    // division by zero.
    Platform::Math::Vector3 GroundNormal;
    // Set by the runner when the controller touches ground steeper than its slope limit. Such
    // contact alone does not make the body grounded.
    bool SlidingOnSlope = false;
    // The direction the body is turning towards, not the one it faces now. With the stick centred
    // it is kept, so a turn still finishes after the stick is let go.
    Platform::Math::Vector3 TargetForward;
    float AttentionLevel = 0.0f;

protected:
    AbstractCharacterBody();
    AbstractCharacterBody(const AbstractCharacterBody& other);

    virtual IBasicActionAnimationController* BasicActionAnimationController() const = 0;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;

    // Has to run before anything that reads ReverseHorizontalMovement in the same tick; the runner
    // calls it ahead of its abilities and its rotation.
    void UpdateReverseHorizontalMovement(const InGameCharacterInput& input);
    // A rotation the character was given from outside since the body last turned it (its spawn's,
    // a teleport's) becomes the facing it turns from: else a still character would turn back to
    // whatever it faced before, or to world forward at its first step.
    void TakeOutsideFacing(const Platform::Core::Transform& turned);
    // What the body wrote to the character's rotation, to tell an outside change from its own.
    void RememberFacing(const Platform::Core::Transform& turned) { lastFacing_ = turned.rotation(); }
    // Every subscription the body makes ends with it.
    Platform::Reactive::CompositeDisposable& Subscriptions() { return subscriptions_; }

    Platform::Reactive::Subject<Platform::Reactive::Unit> onFocus;
    Platform::Reactive::Subject<float> onNoise;
    Platform::Reactive::ReactiveProperty<Battle::CharacterMovement> movement;
    // A serial disposable ends the subscription it holds when it is given a new one, so it never
    // keeps two flashes at once.
    Platform::Reactive::SerialDisposable damageFlashDisposable;
    Platform::Core::Ref<AbstractWeapon> currentWeaponModel;
    std::vector<Platform::Core::Ref<Platform::Core::GameObject>> underConstraintObjects;
    std::optional<VisibilitySubject> visibilitySubject;
    Platform::Core::Ref<Platform::Core::Transform> effectsParent;

private:
    void ApplyVisibility(CharacterVisibility value);
    void SetMeshVisible(bool visible);
    void StepDamageFlash();
    void SetDamageFlashAmount(float amount);

    bool flashing_ = false;
    float flashAmount_ = 0.0f;
    float flashStartedAt_ = 0.0f;
    // Empty until a rotation is first remembered, so "never turned by the body" differs from any
    // real rotation.
    std::optional<Platform::Math::Quaternion> lastFacing_;

    // Declared last and therefore destroyed before the other fields of this class, which
    // subscribed handlers may still use.
    Platform::Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Orvik::Battle
