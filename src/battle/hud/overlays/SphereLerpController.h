#pragma once
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/battle/fog/InterpolationSwitch.h"
#include "src/battle/fog/ModulationFloat.h"

namespace Platform::Core {
class Transform;
}

namespace Orvik::Battle {

// The sphere around the killer inside which the world changes colour: its centre, size and colour
// blend go to the shaders through global parameters every frame.
class SphereLerpController : public Platform::Core::Behaviour {
public:
    static constexpr const char* SphereLerpParams = "_SphereLerpParams";
    static constexpr const char* HueSaturationValueParams = "_HueSaturationValueParams";
    static constexpr const char* SphereLerpAmount = "_SphereLerpAmount";

    SphereLerpController() = default;
    SphereLerpController(const SphereLerpController& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The colour at once, the size over its period.
    Platform::Async::Task<> In();
    // The colour over its period, then the size at once unless cancelled meanwhile.
    Platform::Async::Task<> Out();
    // Cancels a running Out.
    void Cancel();
    // The sphere's centre; none is the controller's own transform.
    void SetFollowTarget(Platform::Core::Transform* target);
    void SetAmount(float amount);
    // Reads the size switch, which advances it.
    float CurrentAmount();

    // Set in the scene.
    InterpolationSwitch interpolationSwitch;
    InterpolationSwitch colorSwitch;
    ModulationFloat h;
    ModulationFloat s;
    ModulationFloat v;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Core::Ref<Platform::Core::Transform> followTarget;
    Platform::Async::CancellationTokenSource cancellationTokenSource;
};

}  // namespace Orvik::Battle
