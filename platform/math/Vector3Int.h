/*
 * Defines an integer counterpart of Vector3 with exact arithmetic and comparison. Conversion to
 * Vector3 is implicit, so it can be passed where a Vector3 is expected, while the return trip
 * needs one of the rounding functions. Operators between two integer vectors stay in int and do
 * not pass through floats.
 */
#pragma once
#include <iosfwd>
#include <string>

#include "platform/math/Vector3.h"

namespace Platform::Math {

// A 3-D integer vector; == is exact.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    // z may be left out, so a 2-D cell can be written as {x, y} and lies at z 0.
    constexpr Vector3Int(int x, int y, int z = 0) : x(x), y(y), z(z) {}

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    // Widening, implicit as in the engine.
    constexpr operator Vector3() const {
        // A float holds integers exactly up to 16777216 in size; beyond that, neighbouring values
        // can merge.
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    float magnitude() const;
    // With 32-bit int, three equal components fit up to 26754; at 26755 the sum overflows, which
    // is undefined behaviour.
    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
    void Clamp(const Vector3Int& min, const Vector3Int& max);
    std::string ToString() const;  // "(x, y, z)"

    static float Distance(const Vector3Int& a, const Vector3Int& b);
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3Int Min(const Vector3Int& a, const Vector3Int& b);
    static Vector3Int Max(const Vector3Int& a, const Vector3Int& b);
    static Vector3Int FloorToInt(const Vector3& v);
    static Vector3Int CeilToInt(const Vector3& v);
    static Vector3Int RoundToInt(const Vector3& v);
};

constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3Int operator-(const Vector3Int& a) { return {-a.x, -a.y, -a.z}; }
// Multiplies per component, like Scale; it is not a dot product.
constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vector3Int operator*(const Vector3Int& a, int d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3Int operator*(int d, const Vector3Int& a) { return {a.x * d, a.y * d, a.z * d}; }
// Truncates toward zero, so -7 / 2 gives -3. d must not be zero.
constexpr Vector3Int operator/(const Vector3Int& a, int d) { return {a.x / d, a.y / d, a.z / d}; }
constexpr Vector3Int& operator+=(Vector3Int& a, const Vector3Int& b) { return a = a + b; }
constexpr Vector3Int& operator-=(Vector3Int& a, const Vector3Int& b) { return a = a - b; }
// Chosen over Vector3's tolerant == when both sides are integer vectors; comparing with a Vector3
// converts this type and uses the tolerant one.
constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
std::ostream& operator<<(std::ostream& os, const Vector3Int& v);

}  // namespace Platform::Math
