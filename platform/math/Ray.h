#pragma once
#include "platform/math/Vector3.h"

namespace Platform::Math {

// A half-line from `origin` along `direction` (unit length when made through the constructor).
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Platform::Math
