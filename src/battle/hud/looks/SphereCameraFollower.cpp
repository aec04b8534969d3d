#include "src/battle/hud/looks/SphereCameraFollower.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"
#include "src/battle/hud/looks/MainGameCamera.h"

namespace Orvik::Battle {

using Platform::Math::Vector3;

void SphereCameraFollower::RemapReferences(const Platform::Core::CloneMap& map) { targetObject = map.Map(targetObject.get()); }

void SphereCameraFollower::OnEnable() {
    listener_ = MainGameCamera::Listen([this](Platform::UI::Camera& camera) { currentCamera = &camera; });
}

void SphereCameraFollower::OnDisable() {
    MainGameCamera::Stop(listener_);
    listener_ = 0;
}

void SphereCameraFollower::Update() {
    auto* camera = currentCamera.get();
    if (!camera) return;
    const Vector3 centre = transform()->position();
    const Vector3 d = camera->transform()->position() - centre;
    const float length = d.magnitude();
    const Vector3 n = length > 1e-5f ? d / length : Vector3::zero();
    pC = centre + n * std::min(length, radius);
    if (auto* target = targetObject.get()) target->SetPosition(pC);
}

}  // namespace Orvik::Battle
