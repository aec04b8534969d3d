/*
 * Declares the walking base of a character body. Speed queries and the speed scale go straight to
 * the run ability, and the jump state is read from the jump ability. Input reaches the body
 * through Move, MotionMove or DoNotMove, each taking the ground normal and frame time, while
 * UpdateRotation handles turning as a separate call. The animation controller is left to the
 * concrete body, so this class can't be instantiated by itself.
 */
#pragma once
#include "platform/math/Quaternion.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/JumpAbility.h"
#include "src/battle/body/RunAbility.h"
#include "src/sound/CharacterSoundBodyType.h"

namespace Orvik::Sound {
class CharacterSoundPlayer;
}

namespace Orvik::Battle {

class IRunnerAnimationController;

// A body that walks on the ground with the character's capsule controller: the run ability gives
// the horizontal velocity, the jump ability the vertical one; the body turns the character towards
// the stick or the aim and keeps the ground and slope state.
class AbstractRunnerCharacterBody : public AbstractCharacterBody {
public:
    RunAbility runAbility;
    JumpAbility jumpAbility;
    Platform::Core::Ref<Sound::CharacterSoundPlayer> characterSoundPlayer;
    Sound::CharacterSoundBodyType characterSoundBodyType = Sound::CharacterSoundBodyType::Cotton;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    bool IsReadyFireRotaion() const override;
    float NavMeshAgentSpeed() const override { return runAbility.NavMeshAgentSpeed(); }
    float WalkSpeed() const override { return runAbility.WalkSpeed(); }
    void UpdateFromNavMeshAgent(Platform::Navigation::NavMeshAgent& agent, float deltaTime) override;
    void Move(const InGameCharacterInput& input, const Platform::Math::Vector3& groundNormal, float heightLimit,
              float deltaTime) override;
    void MotionMove(const InGameCharacterInput& input, const Platform::Math::Vector3& groundNormal,
                    const MotionMovement& weaponMovement, float deltaTime) override;
    void DoNotMove(const InGameCharacterInput& input, const Platform::Math::Vector3& groundNormal,
                   float deltaTime) override;
    void UpdateRotation(const InGameCharacterInput& input, float deltaTime) override;
    // Replaces the scale instead of multiplying it: setting 0.5 twice leaves 0.5, not 0.25.
    void SetMovementSpeedScale(float scale) override { runAbility.MovementSpeedScale = scale; }
    void Attach(Battle::CharacterBehaviour& character) override;

    // Virtual, so a derived body may answer from something other than the jump ability.
    virtual bool Jumping() const { return jumpAbility.Jumping; }
    float SlopeAngle() const { return slopeAngle_; }

protected:
    AbstractRunnerCharacterBody() = default;
    // Protected like the default constructor: copies are made through a concrete body's own copy
    // constructor.
    AbstractRunnerCharacterBody(const AbstractRunnerCharacterBody& other);

    // Pure virtual: each concrete body must supply the controller that this base works with.
    virtual IRunnerAnimationController* RunnerAnimationController() const = 0;

    void Awake() override;
    void Update() override;

    void MoveInternal(const Platform::Math::Vector3& horizontal, float vertical, float deltaTime);
    void UpdateGrounded();
    void UpdateGroundedAnimation(const Platform::Math::Vector3& localVelocity);

    bool aiming = false;
    // Both rotations start at identity, which means no turn until a real direction is stored.
    Platform::Math::Quaternion targetRot = Platform::Math::Quaternion::identity();
    Platform::Math::Quaternion aimRotHorizontal = Platform::Math::Quaternion::identity();

private:
    // Private, so derived bodies can read the angle through SlopeAngle() but can't change it.
    float slopeAngle_ = 0.0f;
};

}  // namespace Orvik::Battle
