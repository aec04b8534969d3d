/*
 * Turns a parameter from 0 to 1 into a world position or direction on the straight stretches
 * between control points. Point and Tangent share Segment, and both deal with a path without
 * stretches before calling it.
 */
#include "src/battle/world/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace Orvik::Battle {

SplinePath::Vector3 SplinePath::WorldPoint(std::size_t index) const {
    if (points.empty()) return transform()->position();
    return transform()->TransformPoint(points[index % points.size()]);
}

std::size_t SplinePath::SegmentCount() const {
    if (points.size() < 2) return 0;
    // A closed path has one more stretch, from the last point back to the first through
    // WorldPoint's wrapping index.
    return closed ? points.size() : points.size() - 1;
}

// Needs at least one stretch, or count - 1 would wrap round. With three open points, t 0.75 scales
// to 1.5: stretch 1, share 0.5. At t 1 the index is capped, giving stretch 1 with share 1. A
// non-finite t counts as 0.
std::size_t SplinePath::Segment(float t, float& share) const {
    const std::size_t count = SegmentCount();
    const float clamped = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
    const float scaled = clamped * static_cast<float>(count);
    const std::size_t index = std::min(static_cast<std::size_t>(scaled), count - 1);
    share = scaled - static_cast<float>(index);
    return index;
}

SplinePath::Vector3 SplinePath::Point(float t) const {
    if (SegmentCount() == 0) return WorldPoint(0);
    float share = 0.0f;
    const std::size_t index = Segment(t, share);
    return Vector3::LerpUnclamped(WorldPoint(index), WorldPoint(index + 1), share);
}

SplinePath::Vector3 SplinePath::Tangent(float t) const {
    if (SegmentCount() == 0) return Vector3::zero();
    float share = 0.0f;
    const std::size_t index = Segment(t, share);
    return (WorldPoint(index + 1) - WorldPoint(index)).normalized();
}

}  // namespace Orvik::Battle
