#pragma once
#include "platform/animation/AnimationCurve.h"

namespace Orvik::Battle {

// A gun's kick per shot, in degrees, applied to the aim by the input record: a lasting kick up and
// sideways, and for recoilPeriod seconds an aim offset upwards by recoilCurve over the period's
// normalised time (0..1).
struct RecoilParameter {
    float upRecoilMovement = 0.0f;
    float horizontalRecoilMovement = 0.0f;
    Platform::Animation::AnimationCurve recoilCurve;
    float recoilPeriod = 0.0f;
};

}  // namespace Orvik::Battle
