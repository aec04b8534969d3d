/*
 * Maps linear progress to eased progress with one closed-form polynomial per ease and no stored
 * state.
 */
#include "platform/tween/Ease.h"

#include <stdexcept>
#include <string>

namespace Platform::Tween {

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // The halves meet at 0.5: t = 0.25 gives 2 * 0.0625 = 0.125, and t = 0.75 gives 1 -
            // 0.125 = 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::OutQuart: {
            float u = 1.0f - t;
            return 1.0f - u * u * u * u;
        }
    }
    throw std::out_of_range("Ease value out of range: " + std::to_string(static_cast<int>(ease)));
}

}  // namespace Platform::Tween
