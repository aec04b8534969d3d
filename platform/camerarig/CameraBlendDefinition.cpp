/*
 * Turns a blend's progress into the incoming camera's weight, through a polynomial for each style
 * or a curve the caller supplies.
 */
#include "platform/camerarig/CameraBlendDefinition.h"

#include <algorithm>

namespace Platform::CameraRig {

float CameraBlendDefinition::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (Style) {
        case CameraBlendStyle::Cut: return 1.0f;
        // At t = 0.25 this gives 0.0625 * 2.5 = 0.15625; the slope is zero at both ends.
        case CameraBlendStyle::EaseInOut: return t * t * (3.0f - 2.0f * t);
        case CameraBlendStyle::EaseIn: return t * t;
        case CameraBlendStyle::EaseOut: return 1.0f - (1.0f - t) * (1.0f - t);
        case CameraBlendStyle::HardIn: return t * t * t;
        case CameraBlendStyle::HardOut: return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
        case CameraBlendStyle::Linear: return t;
        // The curve's result is clamped as well, so it cannot overshoot the target pose.
        case CameraBlendStyle::Custom: return customCurve ? std::clamp(customCurve(t), 0.0f, 1.0f) : t;
    }
    return t;
}

}  // namespace Platform::CameraRig
