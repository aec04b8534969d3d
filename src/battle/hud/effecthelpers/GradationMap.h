#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/effects/Gradient.h"
#include "platform/effects/Texture2D.h"

namespace Orvik::Qo {

// Bakes a gradient into a one-pixel-high ramp texture at start and hands it to the chosen shared
// materials of the renderer on the same object.
class GradationMap : public Platform::Core::Behaviour {
public:
    // Ramps wider than this are clamped.
    static constexpr int MaxTextureWidth = 4096;

    std::string gradationMapPropertyName = "_RampMap";
    int textureW = 64;
    Platform::Effects::TextureWrapMode texWrapMode = Platform::Effects::TextureWrapMode::Repeat;
    Platform::Effects::Gradient gradient;
    std::vector<bool> materialNos{true, false, false};
    int gradationTextureID = 0;
    std::shared_ptr<Platform::Effects::Texture2D> gradationTexture;

    GradationMap() = default;
    // A copy bakes a ramp of its own.
    GradationMap(const GradationMap& other);

    void ApplyGradient();
    const std::shared_ptr<Platform::Effects::Texture2D>& get2DTexture() const { return gradationTexture; }

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Orvik::Qo
