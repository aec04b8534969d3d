/*
 * Clamps the camera's offset from this object's position to the radius.
 */
#include "src/battle/hud/looks/SphereCameraFollower.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace Orvik::Battle {

using Platform::Math::Vector3;

std::optional<Vector3> SphereCameraFollower::PointFor(const Vector3& cameraPosition) const {
    const Vector3 centre = transform()->position();
    const Vector3 d = cameraPosition - centre;
    const float length = d.magnitude();
    // At the centre there is no direction to divide out; zero yields the centre itself.
    const Vector3 n = length > 1e-5f ? d / length : Vector3::zero();
    // With radius 5, a camera 8 away gives a point 5 out.
    return centre + n * std::min(length, radius);
}

}  // namespace Orvik::Battle
