/*
 * Defines a colour value of four floats with named constants, componentwise arithmetic and
 * interpolation, nearly all of it constexpr. Nothing here clamps a component, so sums, products
 * and unclamped interpolation can leave 0..1. Equality is built on the subtraction operator.
 */
#pragma once
#include <iosfwd>
#include <string>

namespace Platform::Math {

// An RGBA colour with float components (normally 0..1); == is approximate like the engine's
// (squared distance of the four components below 1e-10).
struct Color {
    // All four start at zero, alpha included, so a default colour equals clear() and not black().
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    // Leaving out the alpha gives an opaque colour, unlike the default constructor.
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The engine's yellow is not (1, 1, 0): it is RGBA(255, 235, 4, 255) / 255.
    static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }

    // The weights add up to 1, so a neutral colour keeps its level: gray() gives 0.5. Alpha plays
    // no part.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is ignored here too, so black() gives 0.
    constexpr float maxColorComponent() const {
        float m = r > g ? r : g;
        return m > b ? m : b;
    }
    std::string ToString() const;  // "RGBA(1.000, 1.000, 1.000, 1.000)"

    static Color Lerp(const Color& from, const Color& to, float t);
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
};

constexpr Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
// Scaling covers alpha as well: white() * 0.5f is half transparent, not just darker.
constexpr Color operator*(const Color& c, float d) { return {c.r * d, c.g * d, c.b * d, c.a * d}; }
constexpr Color operator*(float d, const Color& c) { return c * d; }
constexpr Color operator/(const Color& c, float d) { return {c.r / d, c.g / d, c.b / d, c.a / d}; }
// A gap of 0.000005 in one component squares to 2.5e-11 and counts as equal; 0.00002 gives 4e-10
// and does not. Because of the tolerance, a == b and b == c do not imply a == c.
constexpr bool operator==(const Color& x, const Color& y) {
    Color d = x - y;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}
std::ostream& operator<<(std::ostream& os, const Color& c);

}  // namespace Platform::Math
