#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Orvik::Battle {

// Draws a model's face: the face material's "_FaceIndex" picks the face texture and one blend
// shape of the face mesh the expression; the eyes blink at random intervals. With a body material
// the face writes into the body's block, so the body's fades and effects and the face share it.
class CharacterFaceControl : public Platform::Core::Behaviour {
public:
    // One authored face.
    struct FaceControl {
        std::string label;
        // The shape "blendShape_face." + this name is set.
        std::string blenShapeName;
        // Written to "_FaceIndex".
        float faceShaderTexId = 0.0f;
    };

    CharacterFaceControl() = default;
    // A copy makes its own internal block and takes no override.
    CharacterFaceControl(const CharacterFaceControl& other);

    std::vector<FaceControl> faceControls;
    bool execute = false;
    // "_FaceIndex" of the closed eyes.
    int eyeBlinkID = 1;
    // Lower bound of a newly drawn wait; the wait is drawn up to 2 s above it.
    float eyeBlinkTime = 5.0f;
    // How long past the current wait the counter runs before it restarts.
    float eyeBlinkCloseTime = 1.5f;
    float eyeBlinkCountTime = 0.0f;
    float eyeBlinkWaitTime = 5.0f;
    // The face mesh.
    Platform::Core::Ref<Platform::Render::SkinnedMeshRenderer> targetSkinmesh;
    bool eyeBlinkOn = false;
    int faceID = 0;

    // The block handed in from outside when there is one, else the component's own.
    const std::shared_ptr<Platform::Render::MaterialPropertyBlock>& MaterialPropertyBlock() const {
        return overrideMaterialPropertyBlock ? overrideMaterialPropertyBlock : internalMaterialPropertyBlock;
    }
    void SetMaterialPropertyBlock(std::shared_ptr<Platform::Render::MaterialPropertyBlock> block) {
        overrideMaterialPropertyBlock = std::move(block);
    }

    // One face step: blink timing, "_FaceIndex", the block onto the mesh, the face's blend shape.
    void UpdateFace();
    // Every blend shape weight of the face mesh to 0.
    void ResetBlendShape();
    // "blendShape_face." + name to 100 when the face mesh has that shape.
    void SetBlendShapeFromName(const std::string& nameStr);

    void RemapReferences(const Platform::Core::CloneMap& map) override {
        targetSkinmesh = map.Map(targetSkinmesh.get());
    }

protected:
    void Update() override;

private:
    bool Overridden() const {
        return overrideMaterialPropertyBlock && overrideMaterialPropertyBlock != internalMaterialPropertyBlock;
    }

    std::shared_ptr<Platform::Render::MaterialPropertyBlock> internalMaterialPropertyBlock =
        std::make_shared<Platform::Render::MaterialPropertyBlock>();
    std::shared_ptr<Platform::Render::MaterialPropertyBlock> overrideMaterialPropertyBlock;
};

}  // namespace Orvik::Battle
