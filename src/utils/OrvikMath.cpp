/*
 * Tests view cones by comparing the cosine of half the angle with the dot product of the forward
 * direction and the normalised offset to the target. The comparison is strict, so a target exactly
 * on the edge is outside. InAngle uses `forward` as given, so callers must pass a unit vector.
 */
#include "src/utils/OrvikMath.h"

#include <algorithm>
#include <cmath>


namespace Orvik::Utils {

namespace {
// In double, so a half angle of exactly 90 degrees gives a cosine that is not below zero.
double HalfAngleCos(float angle) { return std::cos(static_cast<double>(angle) / 2.0 * 3.14159265358979323846 / 180.0); }
}  // namespace

bool OrvikMath::InAngle(const Vector3& origin, const Vector3& forward, float angle, const Vector3& targetPosition) {
    Vector3 d = Vector3::Normalize(targetPosition - origin);
    return HalfAngleCos(angle) < Vector3::Dot(forward, d);
}

bool OrvikMath::InAngleHorizontal(const Vector3& origin, const Vector3& forward, float angle, float maxVerticalGap,
                                  const Vector3& targetPosition) {
    Vector3 d = Vector3::Normalize(targetPosition - origin);
    double c = HalfAngleCos(angle);
    bool horizontal = c < Vector3::Dot(Vector3::Normalize(Vector3Extensions::ToHorizontal(forward)),
                                       Vector3::Normalize(Vector3Extensions::ToHorizontal(d)));
    // A small height gap can replace the full cone test here, but the horizontal test must still
    // hold.
    bool vertical = c < Vector3::Dot(forward, d) || std::abs(targetPosition.y - origin.y) < maxVerticalGap;
    return horizontal && vertical;
}

float OrvikMath::Floor(float value, int digit) {
    // With 1.27 and digit 1, 12.7 floors to 12 and gives 1.2; -1.25 goes down to -1.3.
    float scale = std::pow(10.0f, static_cast<float>(digit));
    return std::floor(value * scale) / scale;
}

float Vector3Extensions::Max(const Vector3& v) { return std::max({v.x, v.y, v.z}); }

}  // namespace Orvik::Utils
