#pragma once
#include <memory>

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"

namespace Platform::Render {
class Material;
class Renderer;
}  // namespace Platform::Render

namespace Orvik::Battle {

// One footprint on the ground: fades along its curve over the fade time and reports itself removed
// once its lifetime has passed, independent of the fade. Reused through the footprinter's pool.
class Footprint : public Platform::Core::Behaviour {
public:
    Footprint() = default;
    // A copy owns no material instance yet and reports nothing its original did.
    Footprint(const Footprint& other);

    // Lifetime before the footprint reports itself removed.
    float removeTime = 10.0f;
    Platform::Core::Ref<Platform::Render::Renderer> targetRenderer;
    // Opacity by the fade fraction still left.
    Platform::Animation::AnimationCurve fadeCurve;
    std::shared_ptr<Platform::Render::Material> defaultMaterial;
    std::shared_ptr<Platform::Render::Material> xRayMaterial;
    bool xRay = false;
    float fadeTime = 0.0f;
    float startTime = 0.0f;
    // Scales the faded opacity: its footprinter's strength.
    float strength = 1.0f;
    Platform::Reactive::ReactiveProperty<bool> removed{false};

    // Starts a new life now with this look and fade time.
    void Initialize(float fadeTime, bool xRay);
    // Applies at once, the fade still measured from the footprint's start.
    void SetFadeTime(float value);
    // Applies at once, like the fade time.
    void SetStrength(float value);
    // Swaps the material (a new instance of it) and the layer.
    void SetXRay(bool value);
    // Fires when the lifetime has passed; ends when the footprint's object is destroyed.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnRemoved() const;

    // The renderer's own instance of the current look's material.
    const std::shared_ptr<Platform::Render::Material>& InstancedMaterial() const { return instancedMat; }

    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateOpacity();

    std::shared_ptr<Platform::Render::Material> instancedMat;
    Platform::Reactive::Subject<Platform::Reactive::Unit> destroyed_;
};

}  // namespace Orvik::Battle
