#pragma once
#include "platform/math/Vector2.h"

namespace Orvik::Battle {

// How the field of view follows the screen's shape: `baseFov` at the base aspect, `highFov` at
// the high one, blended between them.
class CameraFovFromAspectRatioData {
public:
    // Compare height over width instead of width over height.
    bool rebirthHxV = false;
    Platform::Math::Vector2 baseAspect{1920, 1080};
    float baseFov = 60;
    Platform::Math::Vector2 highAspect{2732, 2048};
    float highFov = 90;

    bool RebirthHxV() const { return rebirthHxV; }
    Platform::Math::Vector2 BaseAspect() const { return baseAspect; }
    float BaseFov() const { return baseFov; }
    Platform::Math::Vector2 HighAspect() const { return highAspect; }
    float HighFov() const { return highFov; }
};

}  // namespace Orvik::Battle
