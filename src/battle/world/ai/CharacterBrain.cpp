/*
 * Steers a brain's character by writing a virtual stick, view angles and buttons into its input
 * record, and starts attacks the same way. MoveByController mixes the drive towards a point with
 * pushes away from whoever is too close; LookAt turns the view and then reuses it with no distance
 * to cover. CanAttack is a pure test, while Attack stops movement and starts AttackFlow, which
 * holds IsAttackTriggering for the given duration while the virtual input presses the button. Time
 * spent touching obstacles carries over between moves and decides when navigation takes over.
 */
#include "src/battle/world/ai/CharacterBrain.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/CharacterController.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

using Platform::Core::Time;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

namespace {

// Neighbours are searched at least this far out, even when the approach distance is smaller.
constexpr float kNeighbourMinRadius = 5.0f;
constexpr float kPushAgainstObstacleDrive = 0.3f;
constexpr float kMinPushDistance = 0.1f;
constexpr float kStillStick = 0.1f;
// Touching time fades at half the rate it grows: 0.4 s of contact takes 0.8 s to forget.
constexpr float kSideTouchDecay = 0.5f;
constexpr float kMaxAttackHeightDifference = 1.0f;

Vector3 Horizontal(Vector3 v) {
    v.y = 0.0f;
    return v;
}

// A vector too short to have a usable direction gives zero, so callers never divide by a vanishing
// length.
Vector3 UnitOrZero(const Vector3& v) {
    const float l = v.magnitude();
    return l <= Vector3::kEpsilon ? Vector3::zero() : v / l;
}

}  // namespace

void CharacterBrain::MoveByController(float approachingDist, const Vector3& targetPos, bool aiming) {
    auto* character = Character();
    auto* input = CurrentInput();
    if (!character || !input) return;
    const float d = approachingDist;
    const float dt = Time::deltaTime();
    const Vector3 p = character->transform()->position();

    // Held against an obstacle at the sides: jump, and after a while let the navigation mesh lead.
    auto* controller = character->CharacterController();
    // Past the limit this returns before the stick is written, so the record keeps its earlier
    // stick values. The time is not cleared, so contact that continues starts navigation again on
    // the next call.
    if (controller && Any(controller->collisionFlags() & Platform::Physics::CollisionFlags::Sides)) {
        input->Buttons.SetJumpPressed(true);
        sideTouchingTime_ += dt;
        if (sideTouchingTime_ > NavMeshSwitchingTime) {
            StartNavigation();
            return;
        }
    } else if (!character->SlidingOnSlope()) {
        // While the character slides on a slope without side contact, the time neither grows nor
        // fades.
        sideTouchingTime_ = std::max(0.0f, sideTouchingTime_ - kSideTouchDecay * dt);
    }

    const Vector3 offset = Horizontal(targetPos - p);
    const float g = offset.magnitude();
    // Full drive from one unit outside the approach distance, easing to zero at it: with d = 2, g
    // = 5 gives 1 and g = 2.4 gives 0.4.
    float forward = std::clamp(g - d, 0.0f, 1.0f);
    if (sideTouchingTime_ > 0.0f && g >= kMinPushDistance) forward = std::max(forward, kPushAgainstObstacleDrive);

    Vector3 avoidance = Vector3::zero();
    // Too close: back off harder the nearer the point is, e.g. d = 2 and g = 1.5 give 0.25. Since
    // g is never negative, d is above zero here and the division holds.
    if (g < d) {
        Vector3 back = -UnitOrZero(targetPos - p);
        // Standing on the point leaves no direction to retreat in, so the character backs away
        // from where it faces.
        if (back.sqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon) back = -character->transform()->forward();
        avoidance += std::clamp((d - g) / d, 0.0f, 1.0f) * back;
    }
    CharacterBehaviour* target = ApproachingTarget() ? ApproachingTarget() : ApproachingCandidate();
    if (auto* environment = GameEnvironment::Instance()) {
        for (auto* other : environment->FindCharacters(character, std::max(d, kNeighbourMinRadius))) {
            if (!other) continue;
            const Vector3 r = Horizontal(other->transform()->position() - p);
            const float l = r.magnitude();
            const Vector3 unit = l <= Vector3::kEpsilon ? Vector3::zero() : r / l;
            // The character being approached is kept at the approach distance; the others only at
            // their own body's personal space.
            if (other == target) {
                if (l < d) avoidance -= std::clamp((d - l) / d, 0.0f, 1.0f) * unit;
            } else if (auto* body = other->Body()) {
                const float radius = body->PersonalSpaceRadius();
                if (l < radius) avoidance -= std::clamp(radius - l, 0.0f, 1.0f) * unit;
            }
        }
    }

    // The second test is true only when g * g is zero, which keeps LookRotation from getting a
    // vector without direction.
    const Quaternion facing = aiming || g * g < std::numeric_limits<float>::denorm_min()
                                  ? Quaternion::Euler(input->Pitch, input->Yaw, 0.0f)
                                  : Quaternion::LookRotation(Vector3(offset.x, 0.0f, offset.z));
    // The stick is relative to the facing, so the world-space avoidance is rotated into it;
    // forward already is in that space.
    const Vector3 local = Quaternion::Inverse(facing) * avoidance;
    Vector3 stick(local.x, local.y, forward + local.z);
    if (stick.sqrMagnitude() > 1.0f) stick = stick.normalized();

    const Vector3 euler = facing.eulerAngles();
    input->Pitch = euler.x;
    input->Yaw = euler.y;
    input->LStickX = stick.x;
    input->LStickY = stick.z;
    auto* body = Body();
    // A forward-only body aims just when nearly still or attacking; other bodies aim within twice
    // the approach distance.
    if (body && body->ForwardMoveOnly()) input->Aiming = stick.magnitude() <= kStillStick || input->Buttons.AttackPressed();
    else input->Aiming = g <= 2.0f * d;
}

void CharacterBrain::LookAt(const Vector3& targetPos) {
    auto* input = CurrentInput();
    if (!input || !Character()) return;
    const Vector3 direction = Horizontal(targetPos - Position());
    if (direction.sqrMagnitude() > 0.0f) {
        input->Pitch = 0.0f;
        input->Yaw = Quaternion::LookRotation(direction).eulerAngles().y;
    }
    // A zero distance to its own position gives no forward drive, and aiming keeps the yaw set
    // above; neighbours can still push the character aside.
    MoveByController(0.0f, Position(), true);
}

bool CharacterBrain::CanAttack() const {
    auto* character = Character();
    auto* target = ApproachingTarget();
    if (!character || !target || target->IsDying() || target->IsEscaped()) return false;
    if (character->IsAttacking || !character->HasWeapon() || character->IsCooldown()) return false;
    auto* environment = GameEnvironment::Instance();
    if (!environment || !environment->Visible(character, target, true)) return false;
    const Vector3 offset = target->transform()->position() - character->transform()->position();
    // Reach is measured on the ground plane and height is limited separately, so a target right
    // overhead is not in range.
    if (Horizontal(offset).magnitude() > character->Reach()) return false;
    return std::abs(offset.y) < kMaxAttackHeightDifference;
}

void CharacterBrain::Attack(float duration) {
    if (IsAttacking() || !Character()) return;
    StopNavigation();
    ClearMoveTarget();
    AttackFlow(duration, Lifetime()).Forget();
}

Platform::Async::Task<> CharacterBrain::AttackFlow(float duration, Platform::Async::CancellationToken lifetime) {
    IsAttackTriggering = true;
    // The press runs as its own flow and adds at least one fixed step to the duration, so the flag
    // below can drop before the button does.
    if (auto* virtualInput = BrainVirtualInput()) virtualInput->Trigger(duration).Forget();
    try {
        co_await Platform::Async::Delay(duration, false, Platform::Core::PlayerLoopTiming::Update, lifetime);
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;  // the brain is gone
    }
    // Cancellation may arrive just as the delay ends, so the token is checked again before a
    // member is written.
    if (!lifetime.IsCancellationRequested()) IsAttackTriggering = false;
}

}  // namespace Orvik::Battle
