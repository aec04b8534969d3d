/*
 * Keeps a running sum of the angles between successive movement directions over the last ten
 * calls.
 */
#include "src/battle/body/MotionLogger.h"

namespace Orvik::Battle {

using Platform::Math::Vector3;

void MotionLogger::Log(const Vector3& motionForward, const Vector3& targetHorizontalVelocity) {
    Vector3 direction = targetHorizontalVelocity.magnitude() > Vector3::kEpsilon
                            ? Vector3::Normalize(targetHorizontalVelocity)
                            : motionForward;
    float angle = Vector3::Angle(direction, lastInputForward);
    // The new angle replaces the one from ten calls ago: with 5 in the slot and 20 arriving, the
    // sum grows by 15.
    amount_ += angle - inputForwardChangeLog[lastInputForwardLogPointer];
    inputForwardChangeLog[lastInputForwardLogPointer] = angle;
    lastInputForwardLogPointer = (lastInputForwardLogPointer + 1) % InputForwardChangeLogCount;
    lastInputForward = direction;
}

}  // namespace Orvik::Battle
