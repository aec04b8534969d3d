#pragma once
#include "platform/camerarig/CameraBlendDefinition.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform::UI {
class Camera;
}

namespace Platform::CameraRig {


// Drives the main camera from the live virtual camera of highest priority (the latest live on a
// tie). When that camera changes, it blends from where the main camera was to the new one with
// `DefaultBlend` as it stands at the change. It runs in the late phase at the camera order, so
// everything at a later order sees the cameras moved for the frame.
class CameraBrain : public Platform::Core::Behaviour {
public:
    CameraBlendDefinition DefaultBlend;

    CameraBrain() = default;
    CameraBrain(const CameraBrain& other) : Behaviour(other), DefaultBlend(other.DefaultBlend) {}

    // The camera it drives: a camera on its own object, else the scene's main camera.
    Platform::UI::Camera* OutputCamera() const;
    VirtualCamera* ActiveVirtualCamera() const { return active_.get(); }
    bool IsBlending() const { return blendDuration_ > 0.0f && blendElapsed_ < blendDuration_; }

    // The first enabled brain in the loaded scenes, or null.
    static CameraBrain* Find();

    int ExecutionOrder() const override;
    // Picks the live camera and moves the output camera (also called by the late update).
    void ManualUpdate(float deltaTime);

protected:
    void LateUpdate() override;

private:
    Platform::Core::Ref<VirtualCamera> active_;
    Platform::Math::Vector3 fromPosition_;
    Platform::Math::Quaternion fromRotation_ = Platform::Math::Quaternion::identity();
    CameraBlendDefinition blend_;
    float blendDuration_ = 0.0f;
    float blendElapsed_ = 0.0f;
};

}  // namespace Platform::CameraRig
