/*
 * Stores a box as centre and half size, and derives its corners on demand, so growing or testing
 * it goes through min() and max().
 */
#pragma once
#include "platform/math/Vector3.h"

namespace Platform::Physics {

// An axis-aligned box in world space.
struct Bounds {
    Platform::Math::Vector3 center;
    Platform::Math::Vector3 extents;  // half the size

    Bounds() = default;
    // Takes the full size: a size of 4 is stored as an extent of 2.
    Bounds(const Platform::Math::Vector3& center, const Platform::Math::Vector3& size)
        : center(center), extents(size * 0.5f) {}

    Platform::Math::Vector3 size() const { return extents * 2.0f; }
    Platform::Math::Vector3 min() const { return center - extents; }
    Platform::Math::Vector3 max() const { return center + extents; }
    // Expects min <= max on each axis; 2 and 6 give extent 2 and centre 4. Swapped corners give
    // negative extents, and Contains then fails for every point.
    void SetMinMax(const Platform::Math::Vector3& min, const Platform::Math::Vector3& max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }
    bool Contains(const Platform::Math::Vector3& p) const {
        auto lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Comparisons are inclusive, so boxes that only share a face intersect.
    bool Intersects(const Bounds& other) const {
        auto lo = min(), hi = max(), olo = other.min(), ohi = other.max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
    }
    void Encapsulate(const Platform::Math::Vector3& p) {
        SetMinMax(Platform::Math::Vector3::Min(min(), p), Platform::Math::Vector3::Max(max(), p));
    }
};

}  // namespace Platform::Physics
