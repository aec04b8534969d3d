#pragma once
#include "platform/math/Vector3.h"

namespace Platform::Render {

using Platform::Math::Vector3;

// An axis-aligned box by centre and extents (half its size).
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    bool Contains(const Vector3& point) const;
    // Grows the box so that it holds `point`.
    void Encapsulate(const Vector3& point);
};

}  // namespace Platform::Render
