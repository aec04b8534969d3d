/*
 * Provides a small four-float value type whose arithmetic works component by component and can
 * mostly be evaluated at compile time. Length, normalisation, equality and clamped interpolation
 * build on the inline helpers here, so a change to sqrMagnitude or LerpUnclamped reaches them too.
 */
#pragma once
#include <iosfwd>
#include <string>

#include "platform/math/Vector3.h"

namespace Platform::Math {

// A 4-D vector (shader parameters and the like); == is approximate as for Vector3.
struct Vector4 {
    // Serves both as the shortest length normalized will divide by and as the distance under which
    // == holds.
    static constexpr float kEpsilon = 0.00001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w = 0.0f) : x(x), y(y), z(z), w(w) {}
    // Explicit, so a shorter vector is never widened silently; the missing components become 0.
    constexpr explicit Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    constexpr explicit Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    float operator[](int index) const;  // throws std::out_of_range
    float& operator[](int index);

    float magnitude() const;
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    Vector4 normalized() const;
    std::string ToString() const;  // "(x.xx, y.yy, z.zz, w.ww)"

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        // t is not limited: from 2 to 6, t = 0.5 gives 4 and t = 1.5 runs past the end to 8.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(const Vector4& a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator*(float d, const Vector4& a) { return a * d; }
// d is not checked here; normalized tests the length before it divides.
constexpr Vector4 operator/(const Vector4& a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    // Comparing squares saves the root. Vectors 0.000008 apart are equal and 0.000016 apart are
    // not, so equality does not carry over a chain of near values.
    return (a - b).sqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon;
}
std::ostream& operator<<(std::ostream& os, const Vector4& v);

}  // namespace Platform::Math
