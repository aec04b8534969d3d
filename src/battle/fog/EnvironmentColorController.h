#pragma once
#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/battle/fog/InterpolationSwitch.h"

namespace Platform::Core {
class GameObject;
}
namespace Platform::Render {
class Material;
}

namespace Orvik::Battle {

class OrvikFog;

// Darkens the sky (skybox and sky mesh), the sea and the fog together by one blend, and puts
// every original colour back when it goes.
class EnvironmentColorController : public Platform::Core::Behaviour {
public:
    using Color = Platform::Math::Color;

    EnvironmentColorController() = default;
    EnvironmentColorController(const EnvironmentColorController& other);
    ~EnvironmentColorController() override;

    InterpolationSwitch colorSwitch;
    Color darkSkyColorMain;
    Color darkSkyColorAddition;
    Color darkSeaColor;
    Color darkSeaRippleColor;
    Color darkFogMultiplyColor;
    Platform::Core::Ref<OrvikFog> orvikFog;  // may be empty
    Platform::Core::Ref<Platform::Core::GameObject> skyMesh;
    Platform::Core::Ref<Platform::Core::GameObject> seaMesh;

    // The blend of the current frame (0 original .. 1 dark).
    const Platform::Reactive::ReactiveProperty<float>& currentRate() const { return currentRate_; }
    bool initialized() const { return initialized_; }
    const std::shared_ptr<Platform::Render::Material>& skyMaterial() const { return skyMaterial_; }
    const std::shared_ptr<Platform::Render::Material>& skyMeshMaterial() const { return skyMeshMaterial_; }
    const std::shared_ptr<Platform::Render::Material>& seaMeshMaterial() const { return seaMeshMaterial_; }

    // Records the originals, waits for its scene to be the active one, then installs its own copy
    // of the skybox. Does nothing once initialised.
    Platform::Async::Task<> Initialize();
    // Blends toward the dark colours; completes at once.
    Platform::Async::Task<> In();
    // Blends back; completes after the switch's period unless the next In or Out comes first.
    Platform::Async::Task<> Out();
    // Ends the pending Out wait.
    void Cancel();
    // Every present target at its original blended toward its dark colour by t (clamped to 0..1).
    void UpdateColors(float t);

    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RestoreOriginals();

    Platform::Reactive::ReactiveProperty<float> currentRate_{0.0f};
    Platform::Reactive::CompositeDisposable subscriptions_;
    std::shared_ptr<Platform::Render::Material> skyMaterial_;
    std::shared_ptr<Platform::Render::Material> skyMeshMaterial_;
    std::shared_ptr<Platform::Render::Material> seaMeshMaterial_;
    Color originalSkyColorMain;
    Color originalSkyColorAddition;
    Color originalSkyMeshColorMain;
    Color originalSkyMeshColorAddition;
    Color originalSeaMeshColor;
    Color originalSeaMeshRippleColor;
    Color originalFogMultiplyColor;
    bool fogRecorded_ = false;
    Platform::Async::CancellationTokenSource onDestroyCancellationTokenSource;
    Platform::Async::CancellationTokenSource inOutCancellationTokenSource;
    bool initializing_ = false;
    bool initialized_ = false;
};

}  // namespace Orvik::Battle
