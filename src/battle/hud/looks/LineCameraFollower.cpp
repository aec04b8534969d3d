/*
 * Projects the camera's position onto the line through two transforms and clamps it to their
 * segment, for the base class's Update to apply.
 */
#include "src/battle/hud/looks/LineCameraFollower.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace Orvik::Battle {

using Platform::Math::Vector3;

void LineCameraFollower::RemapReferences(const Platform::Core::CloneMap& map) {
    MainCameraFollower::RemapReferences(map);
    a = map.Map(a.get());
    b = map.Map(b.get());
}

std::optional<Vector3> LineCameraFollower::PointFor(const Vector3& cameraPosition) const {
    auto* start = a.get();
    auto* end = b.get();
    if (!start || !end) return std::nullopt;
    const Vector3 pointA = start->position();
    const Vector3 d = end->position() - pointA;
    const float length = d.magnitude();
    // Coinciding ends give a zero direction, which avoids dividing by zero and yields the first
    // end.
    const Vector3 n = length > 1e-5f ? d / length : Vector3::zero();
    // With ends at x = 0 and x = 10, a camera at (4, 3, 0) gives t = 4; one at x = -2 gives 0.
    const float t = std::clamp(Vector3::Dot(cameraPosition - pointA, n), 0.0f, length);
    return pointA + n * t;
}

}  // namespace Orvik::Battle
