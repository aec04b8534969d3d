/*
 * Each update lets the live virtual cameras place themselves, picks the one of highest priority
 * and writes its pose, or a mix of it with a stored starting pose, to the output camera. A change
 * of pick restarts the blend from the output's pose at that moment, so a switch in the middle of a
 * blend goes on from the picture shown. The blend clock moves only by the deltaTime passed in.
 */
#include "platform/camerarig/CameraBrain.h"

#include "platform/camerarig/VirtualCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/ExecutionOrder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"

namespace Platform::CameraRig {

Platform::UI::Camera* CameraBrain::OutputCamera() const {
    if (auto* go = gameObject())
        if (auto* own = go->GetComponent<Platform::UI::Camera>()) return own;
    return Platform::UI::Camera::main();
}

CameraBrain* CameraBrain::Find() {
    auto* engine = Platform::Core::Engine::Current();
    if (!engine) return nullptr;
    auto scenes = engine->Scenes();
    // Added at the end of a local copy, so a brain in one of the listed scenes is found first.
    scenes.push_back(engine->DontDestroyOnLoadScene());
    for (auto* scene : scenes) {
        if (!scene) continue;
        for (auto* root : scene->GetRootGameObjects())
            for (auto* brain : root->GetComponentsInChildren<CameraBrain>())
                if (brain->isActiveAndEnabled()) return brain;
    }
    return nullptr;
}

int CameraBrain::ExecutionOrder() const { return Platform::Core::ExecutionOrder::Camera; }

void CameraBrain::LateUpdate() { ManualUpdate(Platform::Core::Time::deltaTime()); }

void CameraBrain::ManualUpdate(float deltaTime) {
    // This has to come before the state is read below, or the picture would trail its targets by
    // one update.
    for (auto* camera : VirtualCamera::LiveCameras()) camera->UpdateState();
    auto* output = OutputCamera();
    auto* outputTransform = output ? output->transform() : nullptr;
    auto* live = VirtualCamera::HighestPriority();
    if (live != active_.get()) {
        // The first camera is shown at once; later switches blend from wherever the picture was.
        const bool hadCamera = active_.get() != nullptr;
        // This also stores null when no camera is live, so the next one to appear is shown at once
        // and not blended to.
        active_ = live;
        blend_ = DefaultBlend;
        blendDuration_ = hadCamera && live ? blend_.BlendTime() : 0.0f;
        // The update that switches does not advance the clock. With a 2 second blend, updates
        // adding up to 0.5 seconds after it give Evaluate(0.25).
        blendElapsed_ = 0.0f;
        if (outputTransform) {
            fromPosition_ = outputTransform->position();
            fromRotation_ = outputTransform->rotation();
        }
    } else if (IsBlending()) {
        blendElapsed_ += deltaTime;
    }
    if (!live || !outputTransform) return;
    // IsBlending() is true only for a positive duration, which keeps the division from dividing by
    // zero.
    const float weight = IsBlending() ? blend_.Evaluate(blendElapsed_ / blendDuration_) : 1.0f;
    outputTransform->SetPositionAndRotation(
        Platform::Math::Vector3::LerpUnclamped(fromPosition_, live->StatePosition(), weight),
        Platform::Math::Quaternion::Slerp(fromRotation_, live->StateRotation(), weight));
}

}  // namespace Platform::CameraRig
