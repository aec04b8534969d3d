#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Platform::CameraRig {
class CameraBrain;
class VirtualCamera;
}

namespace Orvik::Battle {

class OrvikFog;

// On the camera rig's brain object: the fog shows the active virtual camera's override, or the
// default when that camera has none, applied on each change of camera or fog.
class OrvikFogConfigure : public Platform::Core::Behaviour {
public:
    using CameraRef = Platform::Core::Ref<Platform::CameraRig::VirtualCamera>;
    using FogRef = Platform::Core::Ref<OrvikFog>;

    OrvikFogConfigure() = default;
    // A copy starts with its own properties and no subscriptions.
    OrvikFogConfigure(const OrvikFogConfigure& other) : Behaviour(other) {}
    ~OrvikFogConfigure() override;

    const Platform::Reactive::ReactiveProperty<CameraRef>& targetCamera() const { return targetCamera_; }
    const Platform::Reactive::ReactiveProperty<FogRef>& targetOrvikFog() const { return targetOrvikFog_; }

    // Nothing without a fog; else the camera's override or the fog's default.
    static void Configure(Platform::CameraRig::VirtualCamera* camera, OrvikFog* fog);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Reactive::ReactiveProperty<CameraRef> targetCamera_;
    Platform::Reactive::ReactiveProperty<FogRef> targetOrvikFog_;
    Platform::Core::Ref<Platform::CameraRig::CameraBrain> controller_;
    Platform::Reactive::CompositeDisposable subscriptions_;
    bool combining_ = false;
};

}  // namespace Orvik::Battle
