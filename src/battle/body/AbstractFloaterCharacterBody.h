#pragma once
#include "platform/math/Vector3.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/RunAbility.h"

namespace Orvik::Battle {

// The base of bodies that fly: the killer, the immortal killer and floating mobs. The stick steers
// a free flight, the rise and fall buttons climb and sink (sinking slows down near the ground so
// that the body comes to rest just above it). A quietable body settles on walkable ground and walks
// there with its run ability until rise lifts it again. After each move it publishes idle and move
// events in its own frame; the concrete bodies turn them into animation.
class AbstractFloaterCharacterBody : public AbstractCharacterBody {
public:
    static constexpr float KmhToUnits = 0.2777778f;
    static constexpr float FallRayLength = 20.0f;
    static constexpr float IdleSpeed = 0.1f;

    // Set on the body asset.
    bool quietable = false;
    float quietGravity = 20.0f;    // units per s², while quiet and airborne
    RunAbility runAbility;         // ground movement while quiet
    float horizontalSpeed = 50.0f;  // km/h at full stick
    float upSpeed = 50.0f;          // km/h
    float downSpeed = 100.0f;       // km/h, the least falling speed while fall is held
    float upAcceleration = 3.0f;    // blend rate per second
    float downAcceleration = 5.0f;  // blend rate per second with no ground below

protected:
    Platform::Reactive::ReactiveProperty<bool> grounded{false};
    Platform::Reactive::ReactiveProperty<bool> quiet{false};

private:
    float slopeAngle_ = 0.0f;

protected:
    Platform::Reactive::Subject<Platform::Reactive::Unit> onQuietIdle;
    Platform::Reactive::Subject<Platform::Math::Vector3> onQuietMove;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onIdle;
    Platform::Reactive::Subject<Platform::Math::Vector3> onMove;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onSkill;

public:
    bool Quiet() const { return quiet.Value(); }
    // The current value first, then each change.
    Platform::Reactive::Observable<bool> OnQuietChanged() const { return quiet; }
    bool IsGrounded() const { return grounded.Value(); }
    // Degrees between world up and the last ground normal.
    float SlopeAngle() const { return slopeAngle_; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnQuietIdle() const { return onQuietIdle; }
    // The horizontal velocity in the body's frame.
    Platform::Reactive::Observable<Platform::Math::Vector3> OnQuietMove() const { return onQuietMove; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnIdle() const { return onIdle; }
    // The velocity in the body's frame.
    Platform::Reactive::Observable<Platform::Math::Vector3> OnMove() const { return onMove; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnSkill() const { return onSkill; }

    void Skill() override;
    float NavMeshAgentSpeed() const override;
    float WalkSpeed() const override { return runAbility.walkSpeed; }
    void Move(const InGameCharacterInput& input, const Platform::Math::Vector3& groundNormal, float heightLimit,
              float deltaTime) final;
    void DoNotMove(const InGameCharacterInput& input, const Platform::Math::Vector3& groundNormal,
                   float deltaTime) final;
    void UpdateRotation(const InGameCharacterInput& input, float deltaTime) final;
    // Flight speeds are the asset's own.
    void SetMovementSpeedScale(float /*scale*/) override {}

protected:
    AbstractFloaterCharacterBody() = default;
    // A copy carries the asset settings and starts with fresh state.
    AbstractFloaterCharacterBody(const AbstractFloaterCharacterBody& other);

    void Awake() override;

    void FloatingMove(const InGameCharacterInput& input, float heightLimit, float deltaTime);
    void QuietingMove(const InGameCharacterInput& input, float deltaTime);
    void UpdateGrounded();
    void UpdateQuiet(const InGameCharacterInput& input);
    // The stick in the world, turned by the yaw (mirrored first while reversed); not normalised.
    Platform::Math::Vector3 StickDirection(const InGameCharacterInput& input) const;
};

}  // namespace Orvik::Battle
