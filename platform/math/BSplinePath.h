#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "platform/math/Vector3.h"

namespace Platform::Math {

// A uniform cubic B-spline through control points, answering a point and a tangent for a
// parameter in 0..1. An open path is clamped: it starts at its first point and ends at its last.
// A closed path wraps round and the parameter wraps with it.
class BSplinePath {
public:
    BSplinePath() = default;
    explicit BSplinePath(std::vector<Vector3> points, bool closed = false)
        : points_(std::move(points)), closed_(closed) {}

    const std::vector<Vector3>& points() const { return points_; }
    void SetPoints(std::vector<Vector3> points) { points_ = std::move(points); }
    bool closed() const { return closed_; }
    void SetClosed(bool closed) { closed_ = closed; }

    // The point at `t`; zero without points, the one point with one. `t` outside 0..1 is clamped
    // (wrapped on a closed path); a non-finite `t` counts as 0.
    Vector3 GetPoint(float t) const;
    // The unit direction of travel at `t`; zero where the path does not move (fewer than two
    // distinct points).
    Vector3 GetTangent(float t) const;

private:
    // The segment and the parameter within it for `t`.
    void Locate(float t, std::size_t& segment, float& u) const;
    // The four control points that shape the curve at `t`, and the parameter within their segment.
    std::array<Vector3, 4> Window(float t, float& u) const;
    std::size_t SegmentCount() const;
    const Vector3& Control(std::ptrdiff_t index) const;

    std::vector<Vector3> points_;
    bool closed_ = false;
};

}  // namespace Platform::Math
