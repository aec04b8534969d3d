#pragma once
#include "src/battle/hud/looks/MainCameraFollower.h"

namespace Orvik::Battle {

// Keeps an object at the point of the segment a–b nearest to the main game camera.
class LineCameraFollower : public MainCameraFollower {
public:
    Platform::Core::Ref<Platform::Core::Transform> a;
    Platform::Core::Ref<Platform::Core::Transform> b;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    // None while an end is missing.
    std::optional<Platform::Math::Vector3> PointFor(const Platform::Math::Vector3& cameraPosition) const override;
};

}  // namespace Orvik::Battle
