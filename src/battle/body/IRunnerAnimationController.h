#pragma once
#include "platform/math/Vector3.h"
#include "src/battle/character/CharacterMovement.h"

namespace Orvik::Battle {

// Standing, moving and jumping of the walking bodies. Velocities are in the body's own frame.
class IRunnerAnimationController {
public:
    virtual ~IRunnerAnimationController() = default;
    virtual void Idle(CharacterMovement characterMovement) = 0;
    virtual void Move(CharacterMovement characterMovement, Platform::Math::Vector3 localHorizontalVelocity, bool aiming) = 0;
    virtual void Jump() = 0;
    virtual void JumpFall() = 0;
    virtual void Land() = 0;
};

}  // namespace Orvik::Battle
