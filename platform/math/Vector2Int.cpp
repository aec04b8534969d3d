/*
 * Implements the integer vector's length, clamping, printing and conversion from floats, working
 * per component through Mathf.
 */
#include "platform/math/Vector2Int.h"

#include <cmath>
#include <ostream>

#include "platform/math/Mathf.h"

namespace Platform::Math {

// The squared sum is formed in int and cast afterwards, so it must fit an int.
float Vector2Int::magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }

void Vector2Int::Clamp(const Vector2Int& min, const Vector2Int& max) {
    // The upper bound is applied last and wins if the bounds cross: x 5 with min 8 and max 3 ends
    // as 3.
    x = Mathf::Min(Mathf::Max(x, min.x), max.x);
    y = Mathf::Min(Mathf::Max(y, min.y), max.y);
}

std::string Vector2Int::ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

float Vector2Int::Distance(const Vector2Int& a, const Vector2Int& b) { return (a - b).magnitude(); }

Vector2Int Vector2Int::Min(const Vector2Int& a, const Vector2Int& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}
Vector2Int Vector2Int::Max(const Vector2Int& a, const Vector2Int& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}
// Vector2 has no implicit way back to integers; callers choose the rounding by picking one of
// these three functions.
Vector2Int Vector2Int::FloorToInt(const Vector2& v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
Vector2Int Vector2Int::CeilToInt(const Vector2& v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
Vector2Int Vector2Int::RoundToInt(const Vector2& v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

std::ostream& operator<<(std::ostream& os, const Vector2Int& v) { return os << v.ToString(); }

}  // namespace Platform::Math
