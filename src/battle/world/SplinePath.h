#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Orvik::Battle {

// A path through control points given in the object's own space, open or closed; what a rock
// rolls along.
class SplinePath : public Platform::Core::Component {
public:
    using Vector3 = Platform::Math::Vector3;

    SplinePath() = default;
    SplinePath(const SplinePath& other) : Component(other), points(other.points), closed(other.closed) {}

    // The control point in world space; the index wraps round the points. The object's position
    // when there are none.
    Vector3 WorldPoint(std::size_t index) const;
    // The path's start in world space.
    Vector3 Start() const { return WorldPoint(0); }
    // The point at `t` in 0..1 along the path, in world space: through the control points in turn,
    // each stretch between two taking an equal share of `t`.
    Vector3 Point(float t) const;
    // The unit direction of the path at `t`; zero for a path of fewer than two distinct points.
    Vector3 Tangent(float t) const;

    std::vector<Vector3> points;
    bool closed = false;

private:
    std::size_t SegmentCount() const;
    // The stretch `t` falls in and the share of it travelled.
    std::size_t Segment(float t, float& share) const;
};

}  // namespace Orvik::Battle
