#include "platform/math/BSplinePath.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Platform::Math {

std::size_t BSplinePath::SegmentCount() const {
    const std::size_t n = points_.size();
    if (n < 2) return 0;
    // Open: the end points are tripled so the curve meets them, giving n + 1 segments.
    return closed_ ? n : n + 1;
}

const Vector3& BSplinePath::Control(std::ptrdiff_t index) const {
    const auto n = static_cast<std::ptrdiff_t>(points_.size());
    if (closed_) return points_[static_cast<std::size_t>(((index % n) + n) % n)];
    // Open: control index i maps to point i - 2, clamped to the ends.
    return points_[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(index - 2, 0, n - 1))];
}

void BSplinePath::Locate(float t, std::size_t& segment, float& u) const {
    const std::size_t count = SegmentCount();
    if (!std::isfinite(t)) t = 0;
    if (closed_) {
        t -= std::floor(t);
    } else {
        t = std::clamp(t, 0.0f, 1.0f);
    }
    const float scaled = t * static_cast<float>(count);
    segment = std::min(static_cast<std::size_t>(scaled), count - 1);
    u = scaled - static_cast<float>(segment);
}

std::array<Vector3, 4> BSplinePath::Window(float t, float& u) const {
    std::size_t segment = 0;
    Locate(t, segment, u);
    const auto s = static_cast<std::ptrdiff_t>(segment);
    return {Control(s), Control(s + 1), Control(s + 2), Control(s + 3)};
}

Vector3 BSplinePath::GetPoint(float t) const {
    if (points_.empty()) return Vector3::zero();
    if (points_.size() == 1) return points_[0];
    float u = 0;
    const auto p = Window(t, u);
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float b0 = (1 - u) * (1 - u) * (1 - u) / 6.0f;
    const float b1 = (3 * u3 - 6 * u2 + 4) / 6.0f;
    const float b2 = (-3 * u3 + 3 * u2 + 3 * u + 1) / 6.0f;
    const float b3 = u3 / 6.0f;
    return p[0] * b0 + p[1] * b1 + p[2] * b2 + p[3] * b3;
}

Vector3 BSplinePath::GetTangent(float t) const {
    if (points_.size() < 2) return Vector3::zero();
    float u = 0;
    const auto p = Window(t, u);
    const float u2 = u * u;
    const float d0 = -(1 - u) * (1 - u) / 2.0f;
    const float d1 = (3 * u2 - 4 * u) / 2.0f;
    const float d2 = (-3 * u2 + 2 * u + 1) / 2.0f;
    const float d3 = u2 / 2.0f;
    Vector3 d = p[0] * d0 + p[1] * d1 + p[2] * d2 + p[3] * d3;
    // At a clamped end the first and second derivatives vanish; the curve leaves along the third,
    // the chord to the neighbouring point.
    if (d.sqrMagnitude() < 1e-12f) d = p[3] - p[0] + (p[1] - p[2]) * 3.0f;
    return d.sqrMagnitude() < 1e-12f ? Vector3::zero() : Vector3::Normalize(d);
}

}  // namespace Platform::Math
