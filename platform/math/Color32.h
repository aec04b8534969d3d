/*
 * Defines a colour of four bytes with exact memberwise equality and stream output in decimal.
 */
#pragma once
#include <cstdint>
#include <ostream>

namespace Platform::Math {

// An RGBA colour with 8-bit channels.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
    // The int casts are needed because a uint8_t streams as a character: 65 would print as A.
    friend std::ostream& operator<<(std::ostream& os, const Color32& c) {
        return os << "RGBA(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
    }
};

}  // namespace Platform::Math
