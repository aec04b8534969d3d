/*
 * Wraps the render pipeline's camera callback in a filter, so that listeners hear only of game
 * cameras with the main tag.
 */
#include "src/battle/hud/looks/MainGameCamera.h"

#include "platform/ui/Camera.h"
#include "platform/ui/RenderPipelineManager.h"

namespace Orvik::Battle {

bool MainGameCamera::Is(const Platform::UI::Camera& camera) {
    return camera.cameraType == Platform::UI::CameraType::Game && camera.CompareTag(Platform::UI::Camera::MainCameraTag);
}

int MainGameCamera::Listen(std::function<void(Platform::UI::Camera&)> onCamera) {
    return Platform::UI::RenderPipelineManager::AddBeginCameraRenderingListener(
        [onCamera = std::move(onCamera)](Platform::UI::Camera& camera) {
            // The test is repeated at each render, so a camera retagged later is picked up or
            // dropped accordingly.
            if (Is(camera)) onCamera(camera);
        });
}

void MainGameCamera::Stop(int listener) {
    // Zero stands for no listener and is ignored.
    if (listener != 0) Platform::UI::RenderPipelineManager::RemoveBeginCameraRenderingListener(listener);
}

}  // namespace Orvik::Battle
