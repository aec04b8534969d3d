/*
 * Turns stick and buttons into flight or, for a quiet body, into walking, and publishes the result
 * as events. Move picks the mode from the quiet flag left by the previous tick, lets FloatingMove
 * or QuietingMove write Velocity, moves the controller and only then refreshes ground, quiet state
 * and rotation. The events come last, so a landing or take-off is already announced in its new
 * mode. DoNotMove only turns the body and the camera.
 */
#include "src/battle/body/AbstractFloaterCharacterBody.h"

#include <cmath>

#include "platform/core/LayerMask.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/InGameCharacterInput.h"

namespace Orvik::Battle {

using Platform::Math::Mathf;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;
using Platform::Reactive::Unit;

namespace {

Quaternion FloaterYawRotation(float yaw) { return Quaternion::AngleAxis(yaw, Vector3::up()); }

// The clamp keeps a long tick from overshooting: a rate of 3 per second over 0.5 s gives 1.5,
// which counts as 1 and lands exactly on the target.
float Blend(float from, float to, float t) { return from + (to - from) * Mathf::Clamp(t, 0.0f, 1.0f); }

}  // namespace

// Fields are listed by hand, so a new asset setting must be added here or copies lose it. The
// subjects stay out, so listeners of the source do not hear the copy.
AbstractFloaterCharacterBody::AbstractFloaterCharacterBody(const AbstractFloaterCharacterBody& other)
    : AbstractCharacterBody(other),
      quietable(other.quietable),
      quietGravity(other.quietGravity),
      runAbility(other.runAbility),
      horizontalSpeed(other.horizontalSpeed),
      upSpeed(other.upSpeed),
      downSpeed(other.downSpeed),
      upAcceleration(other.upAcceleration),
      downAcceleration(other.downAcceleration) {}

void AbstractFloaterCharacterBody::Awake() {
    AbstractCharacterBody::Awake();
    // A quietable body starts settled: it flies only once rise was pressed.
    quiet.SetValue(quietable);
}

void AbstractFloaterCharacterBody::Skill() { onSkill.OnNext(Unit{}); }

float AbstractFloaterCharacterBody::NavMeshAgentSpeed() const {
    // Only the walking speed takes the movement scale. Flight at the default 50 km/h comes to
    // about 13.9 units per second.
    if (quietable && quiet.Value()) return runAbility.runSpeed * KmhToUnits * runAbility.MovementSpeedScale;
    return horizontalSpeed * KmhToUnits;
}

Vector3 AbstractFloaterCharacterBody::StickDirection(const InGameCharacterInput& input) const {
    Vector3 stick{input.LStickX, 0.0f, input.LStickY};
    if (ReverseHorizontalMovement) stick = -stick;
    return FloaterYawRotation(input.Yaw) * stick;
}

void AbstractFloaterCharacterBody::Move(const InGameCharacterInput& input, const Vector3& groundNormal, float heightLimit,
                                        float deltaTime) {
    GroundNormal = groundNormal;
    if (quietable && quiet.Value()) QuietingMove(input, deltaTime);
    else FloatingMove(input, heightLimit, deltaTime);
    // The controller's ground contact is that of its latest move, so UpdateGrounded has to come
    // after this.
    if (CharacterController) CharacterController->Move(Velocity * deltaTime);
    UpdateGrounded();
    UpdateQuiet(input);
    UpdateRotation(input, deltaTime);
    UpdateCameraTarget(input.Pitch, input.Buttons.BehindLookPressed() ? input.Yaw + 180.0f : input.Yaw);

    // Taken after the turn, so listeners get the velocity relative to the new facing.
    Vector3 local = Quaternion::Inverse(transform()->rotation()) * Velocity;
    if (quiet.Value()) {
        // A quiet body on the ground keeps a downward speed of 0.1, which alone would sit right at
        // the idle limit, and a falling one has more. Without this it could pass for walking while
        // standing still.
        local.y = 0.0f;
        if (local.magnitude() < IdleSpeed) onQuietIdle.OnNext(Unit{});
        else onQuietMove.OnNext(local);
    } else {
        if (local.magnitude() < IdleSpeed) onIdle.OnNext(Unit{});
        else onMove.OnNext(local);
    }
}

void AbstractFloaterCharacterBody::FloatingMove(const InGameCharacterInput& input, float heightLimit, float deltaTime) {
    const Vector3 horizontal = StickDirection(input) * (horizontalSpeed * KmhToUnits);
    const float vy = Velocity.y;
    const float height = CharacterController ? CharacterController->transform()->position().y : transform()->position().y;
    float u;
    // Rise wins over fall below the height limit. At the limit or above, rise has no effect here,
    // and the body sinks if fall is held or otherwise levels out.
    if (input.Buttons.RisePressed() && height < heightLimit) {
        u = Blend(vy, upSpeed * KmhToUnits, upAcceleration * deltaTime);
    } else if (input.Buttons.FallPressed()) {
        // The upper bound makes the sinking speed start at downSpeed at once; from there gravity
        // adds to it, up to 100 units per second.
        const float fall = Mathf::Clamp(vy - 9.8f * deltaTime, -100.0f, -downSpeed * KmhToUnits);
        Platform::Physics::RaycastHit hit;
        constexpr int ground = 1 << Platform::Core::LayerMask::Default;
        if (Platform::Physics::Physics::Raycast(transform()->position(), Vector3::down(), hit, FallRayLength, ground)) {
            // Near the ground the target turns to a slight rise, so the body lands softly.
            u = 1.0f + (fall - 1.0f) * std::sqrt(Mathf::Clamp(hit.distance / FallRayLength, 0.0f, 1.0f));
        } else {
            u = Blend(vy, fall, downAcceleration * deltaTime);
        }
    } else {
        // With no button in effect, vertical speed fades to zero and the body hovers. On the
        // ground the fade starts from -0.1 instead of the old speed.
        u = Blend(Grounded ? -0.1f : vy, 0.0f, 20.0f * deltaTime);
    }
    const Vector3 target = horizontal + Vector3{0.0f, u, 0.0f};
    // A second blend on top of the vertical one. In a tick of 0.02 s each covers 0.4 of the way,
    // so a hovering body at 10 up gets u = 6 and ends at 8.4.
    Velocity = Velocity + (target - Velocity) * Mathf::Clamp(20.0f * deltaTime, 0.0f, 1.0f);
}

void AbstractFloaterCharacterBody::QuietingMove(const InGameCharacterInput& input, float deltaTime) {
    runAbility.Update(*this, input, deltaTime);
    // On the ground a slight push down keeps the controller in contact. In the air the old speed
    // carries over: at -1 with gravity 20 and 0.02 s, fall is 1.4 and the new vertical speed -1.4.
    const float fall = Grounded ? 0.1f : quietGravity * deltaTime - Velocity.y;
    Velocity = runAbility.HorizontalVelocity() + Vector3{0.0f, -fall, 0.0f};
}

void AbstractFloaterCharacterBody::UpdateGrounded() {
    const float lengths = std::sqrt(Vector3::up().sqrMagnitude() * GroundNormal.sqrMagnitude());
    slopeAngle_ = lengths < Vector3::kEpsilonNormalSqrt ? 0.0f : Vector3::Angle(Vector3::up(), GroundNormal);
    const bool controllerGrounded = CharacterController && CharacterController->isGrounded();
    const float slopeLimit = CharacterController ? CharacterController->slopeLimit() : 90.0f;
    // Contact with a slope above the limit does not count, so a body touching one does not settle,
    // and a quiet one keeps gaining falling speed.
    grounded.SetValue(controllerGrounded && slopeAngle_ <= slopeLimit);
    Grounded = grounded.Value();
}

void AbstractFloaterCharacterBody::UpdateQuiet(const InGameCharacterInput& input) {
    // Losing the ground does not clear the flag: a quiet body that walks off an edge falls under
    // quietGravity.
    if (quietable && grounded.Value()) quiet.SetValue(true);
    // Rise wins over touching the ground in the same tick.
    if (input.Buttons.RisePressed()) quiet.SetValue(false);
}

void AbstractFloaterCharacterBody::UpdateRotation(const InGameCharacterInput& input, float deltaTime) {
    auto* turned = CharacterBehaviour ? CharacterBehaviour->transform() : transform();
    // Must come before TargetForward is read below, since an outside rotation replaces the facing
    // held there.
    TakeOutsideFacing(*turned);
    const Quaternion yaw = FloaterYawRotation(input.Yaw);
    const Quaternion last = Quaternion::LookRotation(TargetForward, Vector3::up());
    Quaternion target = last;
    if (input.Aiming) {
        target = yaw;
    } else {
        const Vector3 horizontal = StickDirection(input) * (horizontalSpeed * KmhToUnits);
        // With the stick centred the old facing stays, and LookRotation is not given a direction
        // of zero length.
        if (horizontal.magnitude() > Vector3::kEpsilon) target = Quaternion::LookRotation(horizontal, Vector3::up());
    }
    TargetForward = target * Vector3::forward();
    // Covers 0.4 of the turn in 0.02 s and all of it from 0.05 s upwards.
    turned->SetRotation(Quaternion::Lerp(turned->rotation(), target, Mathf::Clamp(20.0f * deltaTime, 0.0f, 1.0f)));
    RememberFacing(*turned);
}

void AbstractFloaterCharacterBody::DoNotMove(const InGameCharacterInput& input, const Vector3& /*groundNormal*/,
                                             float deltaTime) {
    // Only pitch and yaw are carried over, so a held stick or aim cannot turn the body here.
    InGameCharacterInput still(input.characterBehaviour);
    still.Pitch = input.Pitch;
    still.Yaw = input.Yaw;
    UpdateRotation(still, deltaTime);
    // No behind-look turn here, unlike a move.
    UpdateCameraTarget(still.Pitch, still.Yaw);
}

}  // namespace Orvik::Battle
