#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/core/Transform.h"

namespace Platform::Render {

void SkinnedMeshRenderer::SetBlendShapeNames(std::vector<std::string> names) {
    shapeNames_ = std::move(names);
    weights_.assign(shapeNames_.size(), 0.0f);
}

const std::string& SkinnedMeshRenderer::GetBlendShapeName(int index) const {
    static const std::string none;
    return index >= 0 && index < blendShapeCount() ? shapeNames_[static_cast<std::size_t>(index)] : none;
}

int SkinnedMeshRenderer::GetBlendShapeIndex(const std::string& name) const {
    for (std::size_t i = 0; i < shapeNames_.size(); ++i)
        if (shapeNames_[i] == name) return static_cast<int>(i);
    return -1;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index >= 0 && index < blendShapeCount()) weights_[static_cast<std::size_t>(index)] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < blendShapeCount() ? weights_[static_cast<std::size_t>(index)] : 0.0f;
}

void SkinnedMeshRenderer::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto*& bone : bones_) bone = map.Map(bone);
    rootBone_ = map.Map(rootBone_);
}

}  // namespace Platform::Render
