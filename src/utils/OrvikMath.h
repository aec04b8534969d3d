#pragma once
#include <tuple>

#include "platform/math/Vector3.h"

namespace Orvik::Utils {

using Platform::Math::Vector3;

class OrvikMath {
public:
    static constexpr float KmhToMs = 1.0f / 3.6f;
    static constexpr float MotionEpsilon = 0.00001f;

    // Whether the target lies inside a view cone of `angle` degrees around `forward`.
    static bool InAngle(const Vector3& origin, const Vector3& forward, float angle, const Vector3& targetPosition);
    // The same on the horizontal plane, with a vertical tolerance for targets above or below.
    static bool InAngleHorizontal(const Vector3& origin, const Vector3& forward, float angle, float maxVerticalGap,
                                  const Vector3& targetPosition);
    static float Floor(float value, int digit);
};

struct Vector3Extensions {
    static Vector3 ToHorizontal(const Vector3& v) { return {v.x, 0.0f, v.z}; }
    static float Max(const Vector3& v);
    static std::tuple<float, float, float> Deconstruct(const Vector3& v) { return {v.x, v.y, v.z}; }
};

}  // namespace Orvik::Utils
