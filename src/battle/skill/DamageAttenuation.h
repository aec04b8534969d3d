#pragma once
#include "platform/animation/AnimationCurve.h"

namespace Orvik::Battle {

// A gun's damage over distance: the curve is read at distance / period.
struct DamageAttenuation {
    Platform::Animation::AnimationCurve attenuationCurve;
    float period = 1.0f;
};

}  // namespace Orvik::Battle
