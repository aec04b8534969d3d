/*
 * Defines an integer counterpart of Vector2 whose arithmetic stays in int. It converts implicitly
 * to Vector2, so an expression mixing the two, such as a sum, is computed in floats and yields a
 * Vector2. The way back is explicit, through the rounding functions.
 */
#pragma once
#include <iosfwd>
#include <string>

#include "platform/math/Vector2.h"

namespace Platform::Math {

// A 2-D integer vector (grid cells, pixel sizes); == is exact.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // Widening, implicit as in the engine.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    float magnitude() const;
    // Computed in int: with 32 bits, one component beyond 46340 already overflows, which is
    // undefined behaviour. Distance inherits this limit through the difference of its points.
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    // Changes this vector in place, treating x and y independently.
    void Clamp(const Vector2Int& min, const Vector2Int& max);
    std::string ToString() const;  // "(x, y)"

    static float Distance(const Vector2Int& a, const Vector2Int& b);
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2Int Min(const Vector2Int& a, const Vector2Int& b);
    static Vector2Int Max(const Vector2Int& a, const Vector2Int& b);
    static Vector2Int FloorToInt(const Vector2& v);
    static Vector2Int CeilToInt(const Vector2& v);
    static Vector2Int RoundToInt(const Vector2& v);
};

constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2Int operator-(const Vector2Int& a) { return {-a.x, -a.y}; }
constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2Int operator*(const Vector2Int& a, int d) { return {a.x * d, a.y * d}; }
constexpr Vector2Int operator*(int d, const Vector2Int& a) { return {a.x * d, a.y * d}; }
// Integer division truncates toward zero, so (-3, 3) / 2 is (-1, 1), not a floored cell index. A
// zero d is undefined behaviour.
constexpr Vector2Int operator/(const Vector2Int& a, int d) { return {a.x / d, a.y / d}; }
constexpr Vector2Int& operator+=(Vector2Int& a, const Vector2Int& b) { return a = a + b; }
constexpr Vector2Int& operator-=(Vector2Int& a, const Vector2Int& b) { return a = a - b; }
// Without this overload, both sides would convert to Vector2 and use its approximate ==, where
// 16777216 and 16777217 become the same float.
constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) { return a.x == b.x && a.y == b.y; }
std::ostream& operator<<(std::ostream& os, const Vector2Int& v);

}  // namespace Platform::Math
