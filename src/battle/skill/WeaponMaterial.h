#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Renderer.h"

namespace Orvik::Battle {

// The material control of a weapon model: the weapon material track dissolves it and fades it
// through one property block shared by every renderer of the model.
class WeaponMaterial : public Platform::Core::Behaviour {
public:
    WeaponMaterial() = default;
    WeaponMaterial(const WeaponMaterial& other) : Behaviour(other) {}

    // Fresh block and the model's renderers, inactive ones included.
    void InitializeRenderers();
    // The block onto every renderer that still exists.
    void Apply();
    void EnableDissolve();
    void DisableDissolve();
    void Dissolve(float threshold);
    // Both colours get the alpha and keep their red, green and blue.
    void SetMaterialAlpha(float a);

    const std::vector<Platform::Core::Ref<Platform::Render::Renderer>>& Renderers() const { return renderers; }
    const Platform::Render::MaterialPropertyBlock& PropertyBlock() const { return materialPropertyBlock; }

protected:
    void Start() override { InitializeRenderers(); }
    void LateUpdate() override { Apply(); }

private:
    void SetDissolveKeyword(bool enabled);

    std::vector<Platform::Core::Ref<Platform::Render::Renderer>> renderers;
    Platform::Render::MaterialPropertyBlock materialPropertyBlock;
};

}  // namespace Orvik::Battle
