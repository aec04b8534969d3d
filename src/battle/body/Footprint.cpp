/*
 * Fades a footprint through the alpha of its own material instance and signals when its lifetime
 * is over. Initialize restarts the clock and clears the removed flag; Update then refreshes the
 * opacity each frame until the flag is set, after which it does nothing until the next Initialize.
 */
#include "src/battle/body/Footprint.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Orvik::Battle {

using Platform::Core::LayerMask;
using Platform::Core::Time;
using Platform::Reactive::Unit;

Footprint::Footprint(const Footprint& other)
    : Behaviour(other),
      removeTime(other.removeTime),
      targetRenderer(other.targetRenderer),
      fadeCurve(other.fadeCurve),
      defaultMaterial(other.defaultMaterial),
      xRayMaterial(other.xRayMaterial),
      xRay(other.xRay),
      fadeTime(other.fadeTime),
      startTime(other.startTime),
      strength(other.strength) {}

// The copy constructor takes over the original's renderer reference, so it has to be redirected
// through the clone map.
void Footprint::RemapReferences(const Platform::Core::CloneMap& map) { targetRenderer = map.Map(targetRenderer.get()); }

void Footprint::Initialize(float fadeTimeValue, bool xRayValue) {
    startTime = Time::time();
    // Comes before UpdateOpacity, which needs the material instance made here and returns early
    // without one.
    SetXRay(xRayValue);
    fadeTime = fadeTimeValue;
    UpdateOpacity();
    removed.SetValue(false);
}

void Footprint::SetFadeTime(float value) {
    fadeTime = value;
    UpdateOpacity();
}

void Footprint::SetStrength(float value) {
    strength = value;
    UpdateOpacity();
}

void Footprint::SetXRay(bool value) {
    auto* renderer = targetRenderer.get();
    // A reused footprint keeps its instance while its look stays: only the alpha is ever written.
    const bool keep = renderer && instancedMat && value == xRay && renderer->sharedMaterial() == instancedMat;
    // Assigned only after the comparison above, which needs the previous look.
    xRay = value;
    if (!keep) {
        instancedMat.reset();
        if (!renderer) return;
        renderer->SetSharedMaterial(value ? xRayMaterial : defaultMaterial);
        instancedMat = renderer->material();
    }
    renderer->gameObject()->SetLayer(value ? LayerMask::XRay : LayerMask::Default);
}

Platform::Reactive::Observable<Unit> Footprint::OnRemoved() const {
    return removed.Where([](bool value) { return value; }).AsUnitObservable().TakeUntil(Platform::Reactive::Observable<Unit>(destroyed_));
}

void Footprint::UpdateOpacity() {
    if (!instancedMat) return;
    // With a fade time of 4, one second after the start t is 0.25 and the curve is read at 0.75. A
    // fade time of zero or less counts as fully faded and avoids the division.
    const float t = fadeTime <= 0.0f ? 1.0f : std::clamp((Time::time() - startTime) / fadeTime, 0.0f, 1.0f);
    auto color = instancedMat->color();
    color.a = fadeCurve.Evaluate(1.0f - t) * strength;
    instancedMat->SetMainColor(color);
}

void Footprint::Update() {
    if (removed.Value()) return;
    UpdateOpacity();
    removed.SetValue(Time::time() - startTime >= removeTime);
}

void Footprint::OnDestroy() {
    instancedMat.reset();
    destroyed_.OnNext(Unit{});
    destroyed_.OnCompleted();
}

}  // namespace Orvik::Battle
