/*
 * Mixes two button looks into a new one, leaving both inputs untouched.
 */
#include "src/ui/OrvikButtonTransitionState.h"

#include <algorithm>

namespace Orvik::UI {

OrvikButtonTransitionState OrvikButtonTransitionState::Lerp(const OrvikButtonTransitionState& from,
                                                            const OrvikButtonTransitionState& to, float t) {
    OrvikButtonTransitionState out;
    out.sprite = t > 0 ? to.sprite : from.sprite;
    t = std::clamp(t, 0.0f, 1.0f);
    out.color = Platform::Math::Color::LerpUnclamped(from.color, to.color, t);
    out.positionOffset = Platform::Math::Vector2::LerpUnclamped(from.positionOffset, to.positionOffset, t);
    // From scale 1 to 2, t = 0.25 gives 1.25, while t = 1.4 was clamped to 1 and gives exactly 2.
    out.scale = from.scale + (to.scale - from.scale) * t;
    return out;
}

}  // namespace Orvik::UI
