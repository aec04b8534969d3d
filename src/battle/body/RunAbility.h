#pragma once
#include <cstdint>
#include "platform/math/Vector3.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/body/MotionLogger.h"

namespace Orvik::Battle {

class AbstractCharacterBody;
class InGameCharacterInput;
enum class CharacterMovement : std::int32_t;

// The horizontal movement of a walking body: speeds by movement mode, acceleration, air inertia,
// slowdown after sharp turns, slope following and sliding, and the noise it makes. Speeds are
// km/h; velocities are units per second.
class RunAbility {
public:
    static constexpr float TurnThresholdAngle = 120.0f;
    static constexpr float InertiaVelocityThreshold = 15.0f;  // km/h
    static constexpr float KmhToUnits = 0.2777778f;

    float runSpeed = 40.0f;
    float walkSpeed = 20.0f;
    float sneakSpeed = 15.0f;
    float dyingSpeed = 10.0f;
    float acceleration = 5.0f;
    float turnAttenuation = 0.5f;
    float inertia = 5.0f;
    float sneakNoiseLevel = 0.0f;
    float walkNoiseLevel = 0.0f;
    float runNoiseLevel = 0.5f;
    Platform::Reactive::Subject<float> onNoise;
    float slopeSlidingVelocity = 0.0f;
    float slidingTime = 0.0f;

    RunAbility() = default;
    // A copy carries the settings and starts with fresh state and its own noise stream.
    RunAbility(const RunAbility& other);
    RunAbility& operator=(const RunAbility& other) = delete;

    Platform::Reactive::Observable<float> OnNoise() const { return onNoise; }
    const Platform::Math::Vector3& HorizontalVelocity() const { return horizontalVelocity_; }
    const Platform::Math::Vector3& MotionForward() const { return motionForward_; }
    Battle::MotionLogger& MotionLogger() { return motionLogger_; }
    float MovementSpeedScale = 1.0f;

    float WalkSpeed() const { return walkSpeed; }
    float SlopeSlidingSpeed() const { return runSpeed * KmhToUnits; }
    float NavMeshAgentSpeed() const { return runSpeed * KmhToUnits * MovementSpeedScale; }
    float FootprintThresholdSpeed() const { return walkSpeed * KmhToUnits; }

    void Update(AbstractCharacterBody& body, const InGameCharacterInput& input, float deltaTime);
    // km/h of a movement mode; an unknown mode throws std::out_of_range.
    float GetMovementSpeed(CharacterMovement mode) const;

private:
    Platform::Math::Vector3 CalcGroundedVelocity(const AbstractCharacterBody& body, const InGameCharacterInput& input,
                                                 float deltaTime) const;
    Platform::Math::Vector3 CalcAirVelocity(const AbstractCharacterBody& body, const InGameCharacterInput& input,
                                            const Platform::Math::Vector3& current, float deltaTime) const;
    static Platform::Math::Vector3 SlopeMoveVelocity(const AbstractCharacterBody& body, const Platform::Math::Vector3& h);
    void UpdateNoise(const AbstractCharacterBody& body);

    Platform::Math::Vector3 horizontalVelocity_;
    Platform::Math::Vector3 motionForward_;
    Battle::MotionLogger motionLogger_;
};

}  // namespace Orvik::Battle
