#pragma once

namespace Platform::Tween {

// The shape of a tween's progress over time.
enum class Ease {
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutQuad = 3,
    OutCubic = 4,
    OutQuart = 5,
};

// The eased value of linear progress `t` (0..1); 0 maps to 0 and 1 to 1 for every ease.
// Throws std::out_of_range for a value outside the enumeration.
float Evaluate(Ease ease, float t);

}  // namespace Platform::Tween
