/*
 * Makes the camera on its object an overlay and keeps it in the stack of the deepest main camera.
 * Start binds it once and then again after each scene load, since a load can bring a different
 * main camera. Each Bind first takes the camera out of the old stack, and OnDestroy does the same
 * for good.
 */
#include "src/battle/hud/looks/OverlayCamera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Camera.h"

namespace Orvik::Battle {
namespace {

using Platform::UI::Camera;

// A camera of a scene just unloaded is still enabled until the end of the frame, when the scene
// loaded event has already come.
bool Leaving(const Camera& camera) {
    const auto* object = camera.gameObject();
    if (camera.IsDestroyRequested() || object->IsDestroyRequested()) return true;
    // A camera whose object has no scene counts as staying.
    const auto* scene = object->scene();
    return scene && !scene->isLoaded();
}

// The camera tagged "MainCamera" of greatest depth; the last found among equals.
Camera* DeepestMainCamera(const Camera* except) {
    Camera* found = nullptr;
    for (Camera* camera : Camera::allCameras()) {
        if (camera == except || !camera->CompareTag(Camera::MainCameraTag) || Leaving(*camera)) continue;
        if (!found || camera->depth >= found->depth) found = camera;
    }
    return found;
}

}  // namespace

OverlayCamera::~OverlayCamera() = default;

void OverlayCamera::Start() {
    currentCamera_ = GetComponent<Camera>();
    Bind();
    sceneLoaded_ = Platform::Scenes::SceneManager::SceneLoaded().Subscribe([this](const auto&) { Bind(); });
}

void OverlayCamera::OnDestroy() {
    // The subscription goes before Release, so no later scene load can put the camera back in a
    // stack.
    if (sceneLoaded_) sceneLoaded_->Dispose();
    sceneLoaded_.reset();
    Release();
}

void OverlayCamera::Bind() {
    // Without this, a second load that finds the same main camera would stack this one twice.
    Release();
    auto* own = currentCamera_.get();
    if (!own) return;
    own->renderType = Platform::UI::CameraRenderType::Overlay;
    // Its own camera is excluded, since it may carry the main tag itself and would then be stacked
    // on itself.
    mainCamera_ = DeepestMainCamera(own);
    auto* main = mainCamera_.get();
    if (!main) return;
    auto& stack = main->cameraStack;
    if (op == StackOperation::InsertBefore) {
        stack.insert(stack.begin(), Platform::Core::Ref<Camera>(own));
    } else {
        stack.emplace_back(own);
    }
}

void OverlayCamera::Release() {
    auto* main = mainCamera_.get();
    auto* own = currentCamera_.get();
    // If either camera is gone, there is no entry left to take out.
    if (!main || !own) return;
    auto& stack = main->cameraStack;
    stack.erase(std::remove_if(stack.begin(), stack.end(), [own](const auto& entry) { return entry.get() == own; }), stack.end());
}

}  // namespace Orvik::Battle
