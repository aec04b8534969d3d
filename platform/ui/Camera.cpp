/*
 * Tracks the enabled cameras of each engine, converts between world and screen points, and renders
 * a camera on demand. OnEnable and OnDisable maintain the list that allCameras copies and main
 * searches. Both directions of the projection use the screen's size and the vertical field of
 * view, and must change together to stay inverses.
 */
#include "platform/ui/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RenderPipelineManager.h"
#include "platform/ui/RenderTexture.h"

namespace Platform::UI {
namespace {

std::vector<Camera*>& Enabled() {
    static Platform::Core::EngineLocal<std::vector<Camera*>> camerasPerEngine;
    auto& cameras = camerasPerEngine.Get();
    static bool listening = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] { camerasPerEngine.Get().clear(); });
        return true;
    }();
    (void)listening;
    return cameras;
}

}  // namespace

std::vector<Camera*> Camera::allCameras() {
    // Sorting a copy leaves the shared list alone, and callers may enable or disable cameras while
    // they walk the result.
    auto out = Enabled();
    std::sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

Camera* Camera::main() {
    for (Camera* camera : allCameras())
        if (camera->gameObject()->CompareTag(MainCameraTag)) return camera;
    return nullptr;
}

Platform::Math::Vector3 Camera::WorldToScreenPoint(const Platform::Math::Vector3& worldPoint) const {
    using Platform::Math::Quaternion;
    const auto* t = transform();
    const Platform::Math::Vector3 local = Quaternion::Inverse(t->rotation()) * (worldPoint - t->position());
    const float width = static_cast<float>(Platform::Core::Screen::width());
    const float height = static_cast<float>(Platform::Core::Screen::height());
    // Half the view's height at distance 1, about 0.577 for 60 degrees.
    const float halfHeight = std::tan(fieldOfView * 0.5f * Platform::Math::Mathf::Deg2Rad);
    // A point in the camera's plane, or a screen without height, would divide by zero; the
    // screen's centre is returned instead.
    if (local.z == 0.0f || halfHeight <= 0.0f || height <= 0.0f) return {width * 0.5f, height * 0.5f, local.z};
    const float aspect = width / height;
    // Dividing by the signed z mirrors points behind the camera. With a 90 degree view on a 200 x
    // 100 screen, local (2, 1, 2) gives nx = 2 / (2 * 1 * 2) = 0.5 and ny = 0.5, so the pixel is
    // (150, 75).
    const float nx = local.x / (local.z * halfHeight * aspect);
    const float ny = local.y / (local.z * halfHeight);
    return {(nx + 1.0f) * 0.5f * width, (ny + 1.0f) * 0.5f * height, local.z};
}

Platform::Math::Vector3 Camera::WorldToViewportPoint(const Platform::Math::Vector3& worldPoint) const {
    const auto screen = WorldToScreenPoint(worldPoint);
    const float width = static_cast<float>(Platform::Core::Screen::width());
    const float height = static_cast<float>(Platform::Core::Screen::height());
    return {width > 0.0f ? screen.x / width : 0.5f, height > 0.0f ? screen.y / height : 0.5f, screen.z};
}

void Camera::Render() {
    RenderPipelineManager::RenderCamera(*this);
    // The texture is marked after the pipeline has run, with this camera's id and the frame.
    if (targetTexture) targetTexture->MarkRendered(GetInstanceID(), Platform::Core::Time::frameCount());
}

Platform::Math::Ray Camera::ScreenPointToRay(const Platform::Math::Vector3& screenPoint) const {
    const auto* t = transform();
    const float width = static_cast<float>(Platform::Core::Screen::width());
    const float height = static_cast<float>(Platform::Core::Screen::height());
    const float halfHeight = std::tan(fieldOfView * 0.5f * Platform::Math::Mathf::Deg2Rad);
    if (width <= 0.0f || height <= 0.0f) return {t->position(), t->forward()};
    const float aspect = width / height;
    const float nx = screenPoint.x / width * 2.0f - 1.0f;
    const float ny = screenPoint.y / height * 2.0f - 1.0f;
    // z is 1 because halfHeight is measured at that distance. Pixel (150, 75) of 200 x 100 at 90
    // degrees gives (1, 0.5, 1), the direction of local (2, 1, 2).
    const Platform::Math::Vector3 local{nx * halfHeight * aspect, ny * halfHeight, 1.0f};
    return {t->position(), t->rotation() * local};
}

void Camera::OnEnable() {
    Enabled().push_back(this);
    RenderPipelineManager::EnsureRendering();
}

void Camera::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace Platform::UI
