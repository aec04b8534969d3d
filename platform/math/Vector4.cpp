/*
 * Implements a four-component float vector's checked indexing, length, normalisation, clamped
 * interpolation and text form, which the stream operator reuses.
 */
#include "platform/math/Vector4.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "platform/math/Mathf.h"

namespace Platform::Math {

float Vector4::operator[](int index) const {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Vector4 index!");
    }
}

// The reference refers to the member itself, so assigning to v[3] changes w; an index outside 0 to
// 3 throws.
float& Vector4::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Vector4 index!");
    }
}

float Vector4::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector4 Vector4::normalized() const {
    float mag = magnitude();
    // A length of at most 0.00001, or NaN, yields zero instead of a division; (0, 3, 0, 4) has
    // length 5 and yields (0, 0.6, 0, 0.8).
    return mag > kEpsilon ? *this / mag : zero();
}

std::string Vector4::ToString() const {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f, %.2f)", x, y, z, w);
    return buffer;
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

std::ostream& operator<<(std::ostream& os, const Vector4& v) { return os << v.ToString(); }

}  // namespace Platform::Math
