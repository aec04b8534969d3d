/*
 * Writes a weapon's dissolve and fade values into one property block, which reaches the renderers
 * when LateUpdate calls Apply. The dissolve keyword takes another way and is set at once on each
 * renderer's material, since a property block carries values and no keywords. InitializeRenderers
 * has to run first, as it fills the renderer list that both ways walk.
 */
#include "src/battle/skill/WeaponMaterial.h"

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"

namespace Orvik::Battle {
namespace {
// The character materials' names.
constexpr const char* kDissolveKeyword = "_DISSOLVE_ON";
constexpr const char* kDissolve = "_Dissolve";
constexpr const char* kDissolveThreshold = "_DissolveThreshold";
constexpr const char* kColor = "_Color";
constexpr const char* kBaseColor = "_BaseColor";
}  // namespace

void WeaponMaterial::InitializeRenderers() {
    // Clearing also drops a threshold or alpha set before this call, so they have to be set again
    // afterwards.
    materialPropertyBlock.Clear();
    renderers.clear();
    for (auto* renderer : gameObject()->GetComponentsInChildren<Platform::Render::Renderer>(true))
        renderers.emplace_back(renderer);
}

void WeaponMaterial::Apply() {
    for (const auto& renderer : renderers)
        if (auto* live = renderer.get()) live->SetPropertyBlock(materialPropertyBlock);
}

void WeaponMaterial::EnableDissolve() { SetDissolveKeyword(true); }

void WeaponMaterial::DisableDissolve() { SetDissolveKeyword(false); }

void WeaponMaterial::SetDissolveKeyword(bool enabled) {
    for (const auto& renderer : renderers) {
        // A renderer destroyed since the scan is passed over; its entry stays until the next
        // InitializeRenderers.
        auto* live = renderer.get();
        if (!live) continue;
        auto material = live->material();
        if (!material) continue;
        if (enabled) material->EnableKeyword(kDissolveKeyword);
        else material->DisableKeyword(kDissolveKeyword);
    }
}

void WeaponMaterial::Dissolve(float threshold) {
    materialPropertyBlock.SetFloat(kDissolve, 1.0f);
    materialPropertyBlock.SetFloat(kDissolveThreshold, threshold);
}

void WeaponMaterial::SetMaterialAlpha(float a) {
    for (const char* name : {kColor, kBaseColor}) {
        auto color = materialPropertyBlock.GetColor(name);
        color.a = a;
        materialPropertyBlock.SetColor(name, color);
    }
}

}  // namespace Orvik::Battle
