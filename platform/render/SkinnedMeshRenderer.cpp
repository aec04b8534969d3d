/*
 * Keeps the blend shape weights in line with the shared mesh and redirects bone pointers after
 * cloning. Indexes are checked against the mesh's current shape count, not the length of the
 * weights, which can lag behind it.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/core/Transform.h"

namespace Platform::Render {

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    // Setting the same mesh again also zeroes the weights; no mesh leaves none.
    weights_.assign(mesh_ ? static_cast<std::size_t>(mesh_->blendShapeCount()) : 0u, 0.0f);
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!mesh_ || index < 0 || index >= mesh_->blendShapeCount()) return;
    // The mesh may have gained shapes since it was set.
    if (static_cast<std::size_t>(index) >= weights_.size()) weights_.resize(static_cast<std::size_t>(index) + 1, 0.0f);
    weights_[static_cast<std::size_t>(index)] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (!mesh_ || index < 0 || index >= mesh_->blendShapeCount()) return 0.0f;
    return static_cast<std::size_t>(index) < weights_.size() ? weights_[static_cast<std::size_t>(index)] : 0.0f;
}

// The defaulted copy constructor copies bone pointers as they are, so a clone refers to the
// source's bones until this replaces each with what the map gives.
void SkinnedMeshRenderer::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto*& bone : bones_) bone = map.Map(bone);
    rootBone_ = map.Map(rootBone_);
}

}  // namespace Platform::Render
