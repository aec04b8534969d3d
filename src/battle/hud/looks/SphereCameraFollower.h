#pragma once
#include "src/battle/hud/looks/MainCameraFollower.h"

namespace Orvik::Battle {

// Keeps an object at the point of the sphere about its own position nearest to the main game
// camera (on the camera while the camera is inside).
class SphereCameraFollower : public MainCameraFollower {
public:
    float radius = 0;

protected:
    std::optional<Platform::Math::Vector3> PointFor(const Platform::Math::Vector3& cameraPosition) const override;
};

}  // namespace Orvik::Battle
