#include "src/battle/hud/looks/LineCameraFollower.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"
#include "src/battle/hud/looks/MainGameCamera.h"

namespace Orvik::Battle {

using Platform::Math::Vector3;

void LineCameraFollower::RemapReferences(const Platform::Core::CloneMap& map) {
    a = map.Map(a.get());
    b = map.Map(b.get());
    targetObject = map.Map(targetObject.get());
}

void LineCameraFollower::OnEnable() {
    listener_ = MainGameCamera::Listen([this](Platform::UI::Camera& camera) { currentCamera = &camera; });
}

void LineCameraFollower::OnDisable() {
    MainGameCamera::Stop(listener_);
    listener_ = 0;
}

void LineCameraFollower::Update() {
    auto* camera = currentCamera.get();
    auto* start = a.get();
    auto* end = b.get();
    if (!camera || !start || !end) return;
    const Vector3 pointA = start->position();
    const Vector3 d = end->position() - pointA;
    const float length = d.magnitude();
    const Vector3 n = length > 1e-5f ? d / length : Vector3::zero();
    const float t = std::clamp(Vector3::Dot(camera->transform()->position() - pointA, n), 0.0f, length);
    pC = pointA + n * t;
    if (auto* target = targetObject.get()) target->SetPosition(pC);
}

}  // namespace Orvik::Battle
