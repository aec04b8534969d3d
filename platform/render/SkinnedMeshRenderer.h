#pragma once
#include <memory>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace Platform::Core {
class Transform;
}

namespace Platform::Render {

// A renderer whose mesh follows bones and blend shapes. The shared mesh names the blend shapes; the
// weights are this renderer's own (0 to 100 by convention, not clamped).
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other) = default;

    const std::vector<Platform::Core::Transform*>& bones() const { return bones_; }
    void SetBones(std::vector<Platform::Core::Transform*> bones) { bones_ = std::move(bones); }
    Platform::Core::Transform* rootBone() const { return rootBone_; }
    void SetRootBone(Platform::Core::Transform* bone) { rootBone_ = bone; }

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    // Every weight starts at 0 again.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // An index outside the shared mesh's shapes (or without a mesh) is ignored (set) or reads 0 (get).
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

private:
    std::vector<Platform::Core::Transform*> bones_;
    Platform::Core::Transform* rootBone_ = nullptr;
    std::shared_ptr<Mesh> mesh_;
    std::vector<float> weights_;
};

}  // namespace Platform::Render
