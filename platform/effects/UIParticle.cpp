/*
 * Accepts finite scales, clamped; NaN or infinity leaves the previous scale standing.
 */
#include "platform/effects/UIParticle.h"

#include <algorithm>
#include <cmath>

namespace Platform::Effects {

void UIParticle::SetScale(float value) { scale_ = std::isfinite(value) ? std::clamp(value, kMinScale, kMaxScale) : scale_; }

}  // namespace Platform::Effects
