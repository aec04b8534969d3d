#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Orvik::Battle {

// The face of a model. For now only the block it writes into: the body material hands it the
// block of the face mesh, so the body's fades and effects and the face share one block.
class CharacterFaceControl : public Platform::Core::Behaviour {
public:
    CharacterFaceControl() = default;
    CharacterFaceControl(const CharacterFaceControl& other) : Behaviour(other), targetSkinmesh(other.targetSkinmesh) {}

    // The face mesh.
    Platform::Core::Ref<Platform::Render::SkinnedMeshRenderer> targetSkinmesh;

    // The block handed in from outside when there is one, else the component's own.
    const std::shared_ptr<Platform::Render::MaterialPropertyBlock>& MaterialPropertyBlock() const {
        return overrideMaterialPropertyBlock ? overrideMaterialPropertyBlock : internalMaterialPropertyBlock;
    }
    void SetMaterialPropertyBlock(std::shared_ptr<Platform::Render::MaterialPropertyBlock> block) {
        overrideMaterialPropertyBlock = std::move(block);
    }

    void RemapReferences(const Platform::Core::CloneMap& map) override {
        targetSkinmesh = map.Map(targetSkinmesh.get());
    }

private:
    std::shared_ptr<Platform::Render::MaterialPropertyBlock> internalMaterialPropertyBlock =
        std::make_shared<Platform::Render::MaterialPropertyBlock>();
    std::shared_ptr<Platform::Render::MaterialPropertyBlock> overrideMaterialPropertyBlock;
};

}  // namespace Orvik::Battle
