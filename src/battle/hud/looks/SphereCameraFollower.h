#pragma once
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

// Keeps an object at the point of the sphere about its own position nearest to the main game
// camera (on the camera while the camera is inside).
class SphereCameraFollower : public Platform::Core::Behaviour {
public:
    float radius = 0;
    Platform::Core::Ref<Platform::Core::Transform> targetObject;
    Platform::Core::Ref<Platform::UI::Camera> currentCamera;
    Platform::Math::Vector3 pC{};

    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int listener_ = 0;
};

}  // namespace Orvik::Battle
