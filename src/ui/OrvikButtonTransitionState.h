#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Orvik::UI {

// One look of a button face: a colour, an offset added to its anchored position, a scale
// multiplied into its local scale, and optionally a sprite shown instead of its own.
struct OrvikButtonTransitionState {
    Platform::Math::Color color = Platform::Math::Color::white();
    Platform::Math::Vector2 positionOffset{0.0f, 0.0f};
    Platform::Math::Vector3 scale{1.0f, 1.0f, 1.0f};
    std::string sprite;  // address; empty for none

    static OrvikButtonTransitionState Default() { return {}; }
    // The sprite is `to`'s once t is above 0; colour, offset and scale blend linearly, t clamped to 0..1.
    static OrvikButtonTransitionState Lerp(const OrvikButtonTransitionState& from, const OrvikButtonTransitionState& to,
                                           float t);
};

}  // namespace Orvik::UI
