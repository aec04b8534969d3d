/*
 * Turns the stick input into a velocity for the body and reports the noise of the movement. Each
 * Update picks the grounded or the airborne calculation, logs the resulting direction, bends the
 * velocity to the slope or blends it into a slide, and then derives the noise from the final
 * speed. The previous result and the turn log carry over between updates, so Update is meant to
 * run once per step. Speed settings are multiplied by KmhToUnits wherever they meet a velocity.
 */
#include "src/battle/body/RunAbility.h"
#include <algorithm>
#include <limits>
#include <stdexcept>
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/CharacterController.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterMovement.h"
#include "src/battle/character/InGameCharacterInput.h"

namespace Orvik::Battle {

using Platform::Math::Mathf;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

namespace {

Vector3 Horizontal(Vector3 v) {
    v.y = 0.0f;
    return v;
}

// The stick in the world, turned by the aim's yaw; mirrored while the body looks behind.
Vector3 StickInWorld(const AbstractCharacterBody& body, const InGameCharacterInput& input) {
    // The stick's length is kept, so a half-tilted stick asks for half the speed.
    Vector3 stick{input.LStickX, 0.0f, input.LStickY};
    if (body.ReverseHorizontalMovement) stick = -stick;
    return Quaternion::AngleAxis(input.Yaw, Vector3::up()) * stick;
}

}  // namespace

// Copies the tuning values alone; the velocity, the turn log and the slide state belong to one
// body and start afresh.
RunAbility::RunAbility(const RunAbility& other)
    : runSpeed(other.runSpeed),
      walkSpeed(other.walkSpeed),
      sneakSpeed(other.sneakSpeed),
      dyingSpeed(other.dyingSpeed),
      acceleration(other.acceleration),
      turnAttenuation(other.turnAttenuation),
      inertia(other.inertia),
      sneakNoiseLevel(other.sneakNoiseLevel),
      walkNoiseLevel(other.walkNoiseLevel),
      runNoiseLevel(other.runNoiseLevel) {}

// Slower modes are capped by the scaled run speed: with runSpeed 20 and a scale of 0.5, a
// walkSpeed of 12 yields 10, while a sneakSpeed of 5 stays 5.
float RunAbility::GetMovementSpeed(CharacterMovement mode) const {
    float run = runSpeed * MovementSpeedScale;
    switch (mode) {
        case CharacterMovement::Run: return run;
        case CharacterMovement::Walk: return std::min(walkSpeed, run);
        case CharacterMovement::Sneak: return std::min(sneakSpeed, run);
        case CharacterMovement::Dying: return std::min(dyingSpeed, run);
    }
    throw std::out_of_range("characterMovement");
}

void RunAbility::Update(AbstractCharacterBody& body, const InGameCharacterInput& input, float deltaTime) {
    Vector3 current = Horizontal(body.Velocity);
    Vector3 bodyForward = Horizontal(body.transform()->forward());
    if (body.Grounded) {
        horizontalVelocity_ = CalcGroundedVelocity(body, input, deltaTime);
        motionForward_ = bodyForward;
    } else {
        horizontalVelocity_ = CalcAirVelocity(body, input, current, deltaTime);
        // A fast jump keeps the heading it had on leaving the ground, which CalcAirVelocity
        // compares the stick with; a slow one follows the facing.
        if (current.magnitude() < InertiaVelocityThreshold * KmhToUnits) motionForward_ = bodyForward;
    }
    // Logged after the speed is calculated, so the slowdown for turning rests on the turns up to
    // the previous update.
    motionLogger_.Log(motionForward_, horizontalVelocity_);

    if (body.SlidingOnSlope) {
        // The horizontal part of a slope's normal points downhill.
        Vector3 down = Vector3::Normalize(Horizontal(body.GroundNormal));
        slopeSlidingVelocity = std::max(slopeSlidingVelocity + deltaTime * 5.0f, runSpeed * KmhToUnits);
        Vector3 target = SlopeMoveVelocity(body, down * slopeSlidingVelocity);
        // The slide fades in over half a second: at 0.25 seconds the velocity is halfway between
        // the current one and the target. Leaving the slope resets the time, so the next slide
        // fades in again.
        float t = Mathf::Clamp(slidingTime * 2.0f, 0.0f, 1.0f);
        horizontalVelocity_ = current + (target - current) * t;
        slidingTime += deltaTime;
    } else {
        horizontalVelocity_ = SlopeMoveVelocity(body, horizontalVelocity_);
        slopeSlidingVelocity = 0.0f;
        slidingTime = 0.0f;
    }
    UpdateNoise(body);
}

Vector3 RunAbility::CalcGroundedVelocity(const AbstractCharacterBody& body, const InGameCharacterInput& input,
                                         float deltaTime) const {
    Vector3 target = StickInWorld(body, input) * (GetMovementSpeed(body.CharacterMovement()) * KmhToUnits);
    float previous = horizontalVelocity_.magnitude();
    float wanted = target.magnitude();
    // Only speeding up is gradual; slowing down and turning are immediate.
    Vector3 result = target;
    if (previous < wanted) {
        // With a previous speed of 2, a wanted speed of 6, acceleration 5 and a step of 0.1, the
        // share is 0.5 and the speed becomes 4.
        float speed = previous + (wanted - previous) * Mathf::Clamp(acceleration * deltaTime, 0.0f, 1.0f);
        result = Vector3::Normalize(target) * speed;
    }
    float turned = motionLogger_.Amount();
    if (turned > TurnThresholdAngle) {
        // At 30 degrees over the threshold and an attenuation of 1, k is 0.5 and the speed is
        // halved; large values stop the body but never reverse it.
        float k = (turned - TurnThresholdAngle) / 60.0f * turnAttenuation;
        result = result * (1.0f - Mathf::Clamp(k, 0.0f, 1.0f));
    }
    return result;
}

Vector3 RunAbility::CalcAirVelocity(const AbstractCharacterBody& body, const InGameCharacterInput& input,
                                    const Vector3& current, float deltaTime) const {
    Vector3 direction = StickInWorld(body, input);
    float speed = GetMovementSpeed(body.CharacterMovement()) * KmhToUnits;
    float e = Mathf::Clamp(acceleration * deltaTime, 0.0f, 1.0f);
    Vector3 v = current + (direction * speed - current) * e;
    if (current.magnitude() > InertiaVelocityThreshold * KmhToUnits) {
        bool alongMotion = direction.magnitude() > 0.5f &&
                           Vector3::Dot(Vector3::Normalize(direction), motionForward_) > 0.9659258f;
        // Above the inertia threshold, a released stick or one pointing away from the motion gets
        // just a share of the change: inertia 2 and a step of 0.05 let a tenth of it through.
        if (!alongMotion) v = current + (v - current) * Mathf::Clamp(inertia * deltaTime, 0.0f, 1.0f);
    }
    return v;
}

Vector3 RunAbility::SlopeMoveVelocity(const AbstractCharacterBody& body, const Vector3& h) {
    auto* controller = body.CharacterController;
    // Without ground contact or noticeable motion there is no slope to follow, and a near-zero
    // vector has no usable direction.
    if (!controller || !controller->isGrounded() || h.magnitude() < Vector3::kEpsilon) return h;
    Vector3 d = Vector3::Normalize(Horizontal(h));
    const Vector3& n = body.GroundNormal;
    float nn = n.sqrMagnitude();
    Vector3 forward = body.transform()->forward();
    // A normal of almost no length gives no correction, which avoids dividing by zero.
    Vector3 p = nn < std::numeric_limits<float>::min() ? Vector3::zero() : n * (Vector3::Dot(forward, n) / nn);
    Vector3 s = Vector3::Normalize(d - p);
    // Downhill the motion follows the ground at unchanged speed; uphill the controller climbs.
    if (s.y < 0.0f) return s * h.magnitude();
    return h;
}

// Emits on each grounded update with movement; standing still or being airborne emits nothing.
void RunAbility::UpdateNoise(const AbstractCharacterBody& body) {
    if (!body.Grounded) return;
    float v = horizontalVelocity_.magnitude();
    float vk = v / KmhToUnits;
    float noise;
    if (v > walkSpeed * KmhToUnits) {
        // Halfway between walkSpeed and runSpeed, levels of 0.4 and 1.0 give 0.7. The clamp holds
        // a slide faster than runSpeed at the run level.
        float t = Mathf::Clamp((vk - walkSpeed) / (runSpeed - walkSpeed), 0.0f, 1.0f);
        noise = walkNoiseLevel + (runNoiseLevel - walkNoiseLevel) * t;
    } else if (v > sneakSpeed * KmhToUnits) {
        float t = Mathf::Clamp((vk - sneakSpeed) / (walkSpeed - sneakSpeed), 0.0f, 1.0f);
        noise = sneakNoiseLevel + (walkNoiseLevel - sneakNoiseLevel) * t;
    } else if (v > 0.0f) {
        noise = sneakNoiseLevel;
    } else {
        return;
    }
    onNoise.OnNext(noise);
}

}  // namespace Orvik::Battle
