#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/CustomRenderTexture.h"
#include "platform/render/CustomRenderTextureUpdateZone.h"

namespace Platform::Physics {
class Collider;
}
namespace Platform::Render {
class Material;
class Renderer;
}  // namespace Platform::Render

namespace Orvik::Battle {

// Draws ripples into a double-buffered texture on a water surface where other objects touch its
// trigger: every frame propagates the whole texture, then adds that frame's new ripples.
class RippleGenerator : public Platform::Core::Behaviour {
public:
    using UpdateZone = Platform::Render::CustomRenderTextureUpdateZone;

    // Texture sides are bounded so a huge or broken surface cannot ask for an unbounded texture.
    static constexpr int kMaxTextureSide = Platform::Render::CustomRenderTexture::kMaxSize;

    RippleGenerator() = default;
    RippleGenerator(const RippleGenerator& other);

    // The surface's mesh collider and renderer.
    Platform::Core::Ref<Platform::Physics::Collider> targetCollider;
    Platform::Core::Ref<Platform::Render::Renderer> targetRenderer;
    int textureResolutionPerUnit = 64;
    int initializeRipplePassIndex = 0;
    int updateRipplePassIndex = 1;
    int createRipplePassIndex = 2;
    float size = 10;  // texels
    std::shared_ptr<Platform::Render::Material> rippleMat;

    const std::shared_ptr<Platform::Render::CustomRenderTexture>& Texture() const { return texture; }
    // The zones the next frame will draw.
    const std::vector<UpdateZone>& UpdateZones() const { return updateZones; }

    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerStay(Platform::Physics::Collider* other) override;
    void OnDestroy() override;

private:
    void MakeRipple(float u, float v);

    std::vector<UpdateZone> updateZones;
    UpdateZone allUpdate;
    std::shared_ptr<Platform::Render::CustomRenderTexture> texture;
    std::unordered_map<int, float> rippleGeneratedAtTimes;
};

}  // namespace Orvik::Battle
