/*
 * Defines a 2-D float vector as a plain value type, with its arithmetic as free operators outside
 * the struct. Simple component math is constexpr and inline here, while functions needing the math
 * library or formatting are only declared. Compound assignments are built on the binary operators,
 * so a change to one of those carries over to its compound form.
 */
#pragma once
#include <iosfwd>
#include <string>

namespace Platform::Math {

// A forward declaration is enough for the reference parameter below. Vector3.h includes this
// header, so including it here would make a cycle.
struct Vector3;

// A 2-D vector with the engine's semantics (== is approximate, normalizing a tiny vector gives zero).
struct Vector2 {
    // Length at or below which normalized() gives zero; its square is the limit used by ==.
    static constexpr float kEpsilon = 0.00001f;
    // Compared with the product of two lengths in Angle, not with one length, hence far smaller
    // than kEpsilon.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    // Drops z, like the engine's implicit conversion.
    explicit Vector2(const Vector3& v);

    // These constants are functions because a constexpr static member of type Vector2 cannot be
    // defined while the class is still incomplete.
    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    float operator[](int index) const;  // throws std::out_of_range
    // Returns a reference into this vector, so v[1] = 2 writes y. A bad index throws here as well.
    float& operator[](int index);
    void Set(float newX, float newY) { x = newX; y = newY; }

    float magnitude() const;
    // Needs no square root, so comparing it with a squared limit is the cheap way to test a
    // length.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }
    void Scale(const Vector2& scale) { x *= scale.x; y *= scale.y; }
    std::string ToString() const;  // "(x.xx, y.yy)"

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    // A t outside 0 to 1 extrapolates: from 2 to 6 with t 1.5 gives 8. Lerp clamps t first and
    // then calls this.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Positive when `to` is counter-clockwise from `from`.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // Turns v by 90 degrees counter-clockwise, keeping its length: (1, 0) becomes (0, 1).
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    static Vector2 Min(const Vector2& a, const Vector2& b);
    static Vector2 Max(const Vector2& a, const Vector2& b);
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
// Divides per component without a check, so with IEEE floats a zero in b yields infinity or NaN.
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
constexpr Vector2& operator+=(Vector2& a, const Vector2& b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, const Vector2& b) { return a = a - b; }
constexpr Vector2& operator*=(Vector2& a, float d) { return a = a * d; }
constexpr Vector2& operator/=(Vector2& a, float d) { return a = a / d; }
// Approximate: squared distance below kEpsilon².
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    // Not transitive: x values 0, 0.000008 and 0.000016 match their neighbours, but the first and
    // last differ. That makes it unfit for hashing or ordering. A NaN component makes the
    // comparison false, even against itself.
    return (a - b).sqrMagnitude() < Vector2::kEpsilon * Vector2::kEpsilon;
}
std::ostream& operator<<(std::ostream& os, const Vector2& v);

}  // namespace Platform::Math
