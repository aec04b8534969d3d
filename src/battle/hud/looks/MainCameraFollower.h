#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

namespace Platform::Core {
class Transform;
}
namespace Platform::UI {
class Camera;
}

namespace Orvik::Battle {

// Base of the components that keep an object at a point picked from the main game camera's
// position: while enabled it notes each game camera tagged "MainCamera" that begins to render, and
// each frame moves `targetObject` to the point.
class MainCameraFollower : public Platform::Core::Behaviour {
public:
    Platform::Core::Ref<Platform::Core::Transform> targetObject;
    // The last main game camera that began rendering.
    Platform::Core::Ref<Platform::UI::Camera> currentCamera;
    // The point last computed.
    Platform::Math::Vector3 pC{};

    static bool IsMainGameCamera(const Platform::UI::Camera& camera);

    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    // The point for a camera at that position, or none when it cannot be placed.
    virtual std::optional<Platform::Math::Vector3> PointFor(const Platform::Math::Vector3& cameraPosition) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int listener_ = 0;
};

}  // namespace Orvik::Battle
