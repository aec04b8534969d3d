/*
 * Turns drags into aim angles, scaled by both sensitivities; a positive delta.y lowers the pitch.
 */
#include "src/battle/hud/AimingPad.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Battle {

void AimingPad::Drag(Platform::Math::Vector2 delta) {
    const float scale = sensitivity * sensitivityScale_;
    pitch_ = std::clamp(pitch_ - delta.y * scale, minPitch, maxPitch);
    float yaw = std::fmod(yaw_ + delta.x * scale, 360.0f);
    // fmod keeps the sign of its input: yaw 10 turned by -20 degrees gives -10, which becomes 350.
    if (yaw < 0.0f) yaw += 360.0f;
    yaw_ = yaw;
}

}  // namespace Orvik::Battle
