/*
 * Holds the settings and the disposed state of a camera that delegates its movement to a virtual
 * camera. The blend values are only stored and reported here; the code that asks for them has to
 * apply them.
 */
#pragma once
#include "platform/camerarig/VirtualCamera.h"
#include "platform/core/Object.h"
#include "src/battle/hud/AbstractCamera.h"

namespace Orvik::Battle {

// The third-person battle camera: one rig virtual camera following and looking at the target.
class TpsCamera : public AbstractCamera {
public:
    Platform::Core::Ref<Platform::CameraRig::VirtualCamera> virtualCamera;
    Platform::CameraRig::CameraBlendStyle blendStyle = Platform::CameraRig::CameraBlendStyle::EaseInOut;
    float blendTime = 0.5f;
    bool useExitBlend = false;
    Platform::CameraRig::CameraBlendStyle exitBlendStyle = Platform::CameraRig::CameraBlendStyle::EaseInOut;
    float exitBlendTime = 0.5f;

    TpsCamera() = default;
    // Takes the settings and the same virtual camera reference, which RemapReferences then passes
    // through the clone map. The disposed flag is not copied, so a copy of a disposed camera can
    // follow again.
    TpsCamera(const TpsCamera& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    int Priority() const override;
    void SetPriority(int value) override;
    Platform::CameraRig::CameraBlendStyle BlendStyle() const override { return blendStyle; }
    float BlendTime() const override { return blendTime; }
    bool UseExitBlend() const override { return useExitBlend; }
    // Returned as stored even when useExitBlend is false, so callers check UseExitBlend first.
    Platform::CameraRig::CameraBlendStyle ExitBlendStyle() const override { return exitBlendStyle; }
    float ExitBlendTime() const override { return exitBlendTime; }
    // Ignored once disposed.
    void Follow(ICameraTarget* target) override;
    void UnFollow() override;
    void Dispose() override;
    bool IsDisposed() const override { return isDisposed; }

private:
    bool isDisposed = false;
};

}  // namespace Orvik::Battle
