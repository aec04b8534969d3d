#pragma once
#include <string>
#include <vector>

#include "platform/render/Renderer.h"

namespace Platform::Core {
class Transform;
}

namespace Platform::Render {

// A renderer whose mesh follows bones and blend shapes. The mesh is not held headless: its blend
// shape names are given instead, and each has a weight (0 to 100 by convention, not clamped).
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other) = default;

    const std::vector<Platform::Core::Transform*>& bones() const { return bones_; }
    void SetBones(std::vector<Platform::Core::Transform*> bones) { bones_ = std::move(bones); }
    Platform::Core::Transform* rootBone() const { return rootBone_; }
    void SetRootBone(Platform::Core::Transform* bone) { rootBone_ = bone; }

    // Names the mesh's blend shapes; every weight starts at 0.
    void SetBlendShapeNames(std::vector<std::string> names);
    int blendShapeCount() const { return static_cast<int>(shapeNames_.size()); }
    // "" for an index out of range.
    const std::string& GetBlendShapeName(int index) const;
    // -1 when the mesh has no shape of that name.
    int GetBlendShapeIndex(const std::string& name) const;
    // An index out of range is ignored (set) or reads 0 (get).
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

private:
    std::vector<Platform::Core::Transform*> bones_;
    Platform::Core::Transform* rootBone_ = nullptr;
    std::vector<std::string> shapeNames_;
    std::vector<float> weights_;
};

}  // namespace Platform::Render
