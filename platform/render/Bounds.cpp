/*
 * Works through a box's corner points: Contains counts a point on the surface as inside, and
 * Encapsulate rebuilds centre and extents from the widened corners.
 */
#include "platform/render/Bounds.h"

namespace Platform::Render {

bool Bounds::Contains(const Vector3& point) const {
    Vector3 lo = min(), hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z && point.z <= hi.z;
}

void Bounds::Encapsulate(const Vector3& point) {
    Vector3 lo = Vector3::Min(min(), point), hi = Vector3::Max(max(), point);
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

}  // namespace Platform::Render
