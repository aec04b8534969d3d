#pragma once
#include "platform/math/Vector3.h"

namespace Orvik::Battle {

// One step of a weapon's attack motion: the world units moved over the step's time.
struct MotionMovement {
    Platform::Math::Vector3 Amount;
    float DeltaTime = 0.0f;

    // Amount per second; zero for a step without time.
    Platform::Math::Vector3 Velocity() const {
        if (DeltaTime <= 0.0f) return {};
        return {Amount.x / DeltaTime, Amount.y / DeltaTime, Amount.z / DeltaTime};
    }
};

}  // namespace Orvik::Battle
