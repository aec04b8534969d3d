/*
 * Keeps a source mesh, the mesh being written to and the base colours for blending.
 * FindAndReplaceMesh picks the source and its renderer, ReplaceInstantiateMesh then makes the
 * copy, Update writes to it, and ReturnReplaceMesh restores the source.
 */
#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Mesh.h"
#include "src/battle/hud/effecthelpers/ColorBlendType.h"

namespace Platform::Effects {
class MeshFilter;
}
namespace Platform::Render {
class SkinnedMeshRenderer;
}

namespace Orvik::Qo {

// Writes effect data into a copy of a mesh every frame: a vertex colour blended with each vertex's
// own, and shader values in UV channels 1 and 2.
class OverwriteMeshVtxData : public Platform::Core::Behaviour {
public:
    // The source the copies are made from; while it is empty, Update does nothing.
    std::shared_ptr<Platform::Render::Mesh> replaceMesh;
    Platform::Core::Ref<Platform::Effects::MeshFilter> meshFilter;
    Platform::Core::Ref<Platform::Render::SkinnedMeshRenderer> skinMeshRender;
    ColorBlendType colorBlendType = ColorBlendType::Replace;
    Platform::Math::Color vertexColor{0, 0, 0, 1};
    float screenColor = 0;
    float emission = 0;
    float gradationU = 0;
    float cameraZOffset = 0;
    Platform::Math::Vector2 mainUVOffset{0, 0};
    Platform::Math::Vector2 distortionUVOffset{0, 0};
    // When set, Update writes to the mesh the renderer already has instead of assigning m_mesh to
    // it.
    bool dontReplaceMesh = false;
    // The source seen by the last Update; a difference triggers a new copy when dontReplaceMesh is
    // set.
    std::shared_ptr<Platform::Render::Mesh> oldReplaceMesh;
    std::shared_ptr<Platform::Render::Mesh> m_mesh;
    // Base colours by vertex index, kept apart from the mesh because its own colours are
    // overwritten.
    std::vector<Platform::Math::Color> m_colors;

    OverwriteMeshVtxData() = default;
    OverwriteMeshVtxData(const OverwriteMeshVtxData& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void ReplaceInstantiateMesh();
    void FindAndReplaceMesh();
    void ReturnReplaceMesh();
    void InitializeMeshColor();
    bool IsReadableMesh() const;

protected:
    void Update() override;
};

}  // namespace Orvik::Qo
