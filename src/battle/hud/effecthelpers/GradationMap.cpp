/*
 * Start creates the ramp texture and ApplyGradient paints it and assigns it to the flagged
 * materials. ApplyGradient can be called again after the gradient changes, and it repaints the
 * same texture.
 */
#include "src/battle/hud/effecthelpers/GradationMap.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"

namespace Orvik::Qo {

// The property ID and texture are left out: with a shared texture, repainting one component's ramp
// would change the other's too.
GradationMap::GradationMap(const GradationMap& other)
    : Behaviour(other),
      gradationMapPropertyName(other.gradationMapPropertyName),
      textureW(other.textureW),
      texWrapMode(other.texWrapMode),
      gradient(other.gradient),
      materialNos(other.materialNos) {}

void GradationMap::Start() {
    gradationTextureID = Platform::Render::Shader::PropertyToID(gradationMapPropertyName);
    gradationTexture = std::make_shared<Platform::Effects::Texture2D>(std::clamp(textureW, 1, MaxTextureWidth), 1);
    ApplyGradient();
}

void GradationMap::ApplyGradient() {
    // There is no texture before Start or after OnDestroy, so calls at those times do nothing.
    if (!gradationTexture) return;
    auto& texture = *gradationTexture;
    const int width = texture.width();
    // A ramp of one pixel has no span to spread the gradient over: it takes the start.
    for (int x = 0; x < width; ++x) {
        // Dividing by width - 1 makes both ends of the gradient appear: at width 64, pixel 0
        // samples 0 and pixel 63 samples 1.
        const float t = width > 1 ? static_cast<float>(x) / static_cast<float>(width - 1) : 0.0f;
        texture.SetPixel(x, 0, gradient.Evaluate(t));
    }
    texture.wrapMode = texWrapMode;
    texture.Apply();
    auto* renderer = GetComponent<Platform::Render::Renderer>();
    if (!renderer) return;
    const auto& materials = renderer->sharedMaterials();
    for (std::size_t i = 0; i < materials.size(); ++i) {
        // Flags match materials by slot, and slots past the end of the flag list are left as they
        // are.
        if (i < materialNos.size() && materials[i] && materialNos[i]) materials[i]->SetTexture(gradationTextureID, gradationTexture);
    }
}

void GradationMap::OnDestroy() {
    gradationTexture.reset();
    if (auto* renderer = GetComponent<Platform::Render::Renderer>()) renderer->SetSharedMaterial(nullptr);
}

}  // namespace Orvik::Qo
