/*
 * Implements the 3-D integer vector's length, clamping, printing and conversion from floats, with
 * Mathf applied to x, y and z separately.
 */
#include "platform/math/Vector3Int.h"

#include <cmath>
#include <ostream>

#include "platform/math/Mathf.h"

namespace Platform::Math {

// The cast comes after the integer sum, so it does not widen the range of the squares.
float Vector3Int::magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }

void Vector3Int::Clamp(const Vector3Int& min, const Vector3Int& max) {
    // Raising to min comes before lowering to max, so max decides if the two cross.
    x = Mathf::Min(Mathf::Max(x, min.x), max.x);
    y = Mathf::Min(Mathf::Max(y, min.y), max.y);
    z = Mathf::Min(Mathf::Max(z, min.z), max.z);
}

std::string Vector3Int::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
}

// The subtraction is done in int too, so the difference of the points must fit as well as its
// squares.
float Vector3Int::Distance(const Vector3Int& a, const Vector3Int& b) { return (a - b).magnitude(); }

Vector3Int Vector3Int::Min(const Vector3Int& a, const Vector3Int& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}
Vector3Int Vector3Int::Max(const Vector3Int& a, const Vector3Int& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}
Vector3Int Vector3Int::FloorToInt(const Vector3& v) {
    // Rounds per component, so the result is a grid point near v, not a vector of the same
    // direction.
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
}
Vector3Int Vector3Int::CeilToInt(const Vector3& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
}
Vector3Int Vector3Int::RoundToInt(const Vector3& v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
}

std::ostream& operator<<(std::ostream& os, const Vector3Int& v) { return os << v.ToString(); }

}  // namespace Platform::Math
