/*
 * Publishes a sphere's centre and size and a colour shift to global shader parameters each frame.
 * In and Out only start or cut the two switches, and Update carries their values to the shaders.
 * Out waits for the colour to fade on a token that In, another Out or destruction cancels, so an
 * old Out cannot cut the size of a sphere that has been opened again.
 */
#include "src/battle/hud/overlays/SphereLerpController.h"

#include <algorithm>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/render/Shader.h"

namespace Orvik::Battle {

using Platform::Math::Vector4;
using Platform::Render::Shader;

// The token source is left out: a copy has no running Out to cancel.
SphereLerpController::SphereLerpController(const SphereLerpController& other)
    : Behaviour(other),
      interpolationSwitch(other.interpolationSwitch),
      colorSwitch(other.colorSwitch),
      h(other.h),
      s(other.s),
      v(other.v),
      followTarget(other.followTarget) {}

void SphereLerpController::RemapReferences(const Platform::Core::CloneMap& map) {
    followTarget = map.Map(followTarget.get());
}

void SphereLerpController::Update() {
    auto* centre = followTarget ? followTarget.get() : transform();
    const auto p = centre->position();
    Shader::SetGlobalVector(SphereLerpParams, Vector4{p.x, p.y, p.z, interpolationSwitch.Value()});
    // The blend moves each factor from 1 toward its own value: with s at 0.3, a blend of 0.5 gives
    // 0.65 and a blend of 0 gives 1.
    const float c = std::clamp(colorSwitch.Value(), 0.0f, 1.0f);
    Shader::SetGlobalVector(HueSaturationValueParams,
                            Vector4{1 + (h.Value() - 1) * c, 1 + (s.Value() - 1) * c, 1 + (v.Value() - 1) * c, 0});
}

Platform::Async::Task<> SphereLerpController::In() {
    Cancel();
    colorSwitch.CutIn();
    interpolationSwitch.In();
    co_return;
}

Platform::Async::Task<> SphereLerpController::Out() {
    Cancel();
    colorSwitch.Out();
    auto token = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(
                     cancellationTokenSource.Token(), Platform::Async::GetCancellationTokenOnDestroy(this))
                     .Token();
    // Cancelling ends the coroutine here, so the CutOut below is skipped.
    co_await Platform::Async::Delay(colorSwitch.period, token);
    interpolationSwitch.CutOut();
}

void SphereLerpController::Cancel() {
    cancellationTokenSource.Cancel();
    // A cancelled source stays cancelled, so the next Out needs a new one.
    cancellationTokenSource = Platform::Async::CancellationTokenSource();
}

void SphereLerpController::SetFollowTarget(Platform::Core::Transform* target) { followTarget = target; }

void SphereLerpController::SetAmount(float amount) { Shader::SetGlobalFloat(SphereLerpAmount, amount); }

float SphereLerpController::CurrentAmount() { return interpolationSwitch.Value(); }

void SphereLerpController::OnDestroy() {
    Cancel();
    // Global shader values outlive the component and are cleared by hand.
    Shader::SetGlobalVector(SphereLerpParams, Vector4{0, 0, 0, 0});
    Shader::SetGlobalVector(HueSaturationValueParams, Vector4{0, 0, 0, 0});
    Shader::SetGlobalFloat(SphereLerpAmount, 0);
}

}  // namespace Orvik::Battle
