/*
 * Remembers the main camera from a render callback and uses it in Update to place the target, with
 * the point itself chosen by the subclass's PointFor.
 */
#include "src/battle/hud/looks/MainCameraFollower.h"

#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderPipelineManager.h"

namespace Orvik::Battle {

bool MainCameraFollower::IsMainGameCamera(const Platform::UI::Camera& camera) {
    return camera.cameraType == Platform::UI::CameraType::Game && camera.CompareTag(Platform::UI::Camera::MainCameraTag);
}

void MainCameraFollower::RemapReferences(const Platform::Core::CloneMap& map) { targetObject = map.Map(targetObject.get()); }

void MainCameraFollower::OnEnable() {
    // The callback captures this, so OnDisable has to remove it before the object goes away.
    listener_ = Platform::UI::RenderPipelineManager::AddBeginCameraRenderingListener([this](Platform::UI::Camera& camera) {
        if (IsMainGameCamera(camera)) currentCamera = &camera;
    });
}

void MainCameraFollower::OnDisable() {
    Platform::UI::RenderPipelineManager::RemoveBeginCameraRenderingListener(listener_);
    listener_ = 0;
}

void MainCameraFollower::Update() {
    auto* camera = currentCamera.get();
    if (!camera) return;
    const auto point = PointFor(camera->transform()->position());
    // With no point, both pC and the target stay where they were last put.
    if (!point) return;
    pC = *point;
    // The point is recorded even when there is no target to move.
    if (auto* target = targetObject.get()) target->SetPosition(pC);
}

}  // namespace Orvik::Battle
