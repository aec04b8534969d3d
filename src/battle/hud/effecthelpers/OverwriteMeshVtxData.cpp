/*
 * Each Update settles which mesh to write to, then fills its colours and two UV channels from the
 * component's fields. Blending starts from base colours saved when the source was copied, not from
 * the colours written last frame. Meshes without readable vertex data are passed over.
 */
#include "src/battle/hud/effecthelpers/OverwriteMeshVtxData.h"

#include "platform/core/GameObject.h"
#include "platform/effects/MeshFilter.h"
#include "platform/effects/VertexMesh.h"
#include "platform/math/Vector4.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Orvik::Qo {

using Platform::Effects::VertexMesh;
using Platform::Math::Color;
using Platform::Math::Vector4;

namespace {

// A copy as Instantiate makes one; a mesh without vertex data copies as such.
std::shared_ptr<Platform::Render::Mesh> OverwriteMeshCopy(const std::shared_ptr<Platform::Render::Mesh>& mesh) {
    // Copying through the derived type keeps the vertex data, which a copy made as the base Mesh
    // would lose.
    if (auto vertexMesh = VertexMesh::Of(mesh)) return std::make_shared<VertexMesh>(*vertexMesh);
    return std::make_shared<Platform::Render::Mesh>(*mesh);
}

}  // namespace

void OverwriteMeshVtxData::RemapReferences(const Platform::Core::CloneMap& map) {
    meshFilter = map.Map(meshFilter.get());
    skinMeshRender = map.Map(skinMeshRender.get());
}

bool OverwriteMeshVtxData::IsReadableMesh() const {
    auto mesh = VertexMesh::Of(m_mesh);
    return mesh && mesh->isReadable();
}

void OverwriteMeshVtxData::InitializeMeshColor() {
    auto mesh = VertexMesh::Of(m_mesh);
    if (!mesh) return;
    const auto count = static_cast<std::size_t>(mesh->vertexCount());
    const auto& colors = mesh->colors();
    // A colour array shorter than the vertex count is treated as missing: 100 vertices with 40
    // colours get 100 clear ones.
    if (count > 0 && colors.size() >= count) {
        m_colors = colors;
    } else {
        m_colors.assign(count, Color::clear());
    }
}

void OverwriteMeshVtxData::ReplaceInstantiateMesh() {
    if (!replaceMesh) return;
    m_mesh = OverwriteMeshCopy(replaceMesh);
    // Saved from the fresh copy before Update writes to it. Otherwise Multiply would compound: a
    // base of 0.5 times 0.5 must stay 0.25 each frame, not fall to 0.125 on the next.
    if (IsReadableMesh()) InitializeMeshColor();
    // Only a mesh filter that already shows a mesh is switched here; Update hands the mesh to a
    // skinned renderer when dontReplaceMesh is off.
    if (auto* filter = GetComponent<Platform::Effects::MeshFilter>(); filter && filter->sharedMesh()) filter->SetSharedMesh(m_mesh);
}

void OverwriteMeshVtxData::FindAndReplaceMesh() {
    std::shared_ptr<Platform::Render::Mesh> found;
    // The filter takes precedence, and a skinned renderer is looked for only when there is none.
    if (auto* filter = GetComponent<Platform::Effects::MeshFilter>()) {
        meshFilter = filter;
        found = filter->sharedMesh();
    } else if (auto* skinned = GetComponent<Platform::Render::SkinnedMeshRenderer>()) {
        skinMeshRender = skinned;
        found = skinned->sharedMesh();
    }
    if (!found) return;
    replaceMesh = found;
    // The old copy belongs to the previous source, so it is dropped and ReplaceInstantiateMesh has
    // to make a new one.
    m_mesh.reset();
}

void OverwriteMeshVtxData::ReturnReplaceMesh() {
    if (auto* filter = meshFilter.get()) {
        // The source must go back to the filter before the reference to it is dropped. With
        // replaceMesh empty, Update then stops at its first check.
        filter->SetSharedMesh(replaceMesh);
        replaceMesh.reset();
        m_mesh.reset();
        meshFilter = nullptr;
    }
    if (auto* skinned = skinMeshRender.get()) {
        skinned->SetSharedMesh(replaceMesh);
        replaceMesh.reset();
        m_mesh.reset();
        skinMeshRender = nullptr;
    }
}

void OverwriteMeshVtxData::Update() {
    auto* filter = meshFilter.get();
    auto* skinned = skinMeshRender.get();
    if (!replaceMesh || (!filter && !skinned)) return;
    // Only this mode makes copies from Update. With the flag off, m_mesh stays empty until
    // ReplaceInstantiateMesh is called, and nothing is written before that.
    if (dontReplaceMesh) {
        if (!m_mesh) ReplaceInstantiateMesh();
        if (replaceMesh != oldReplaceMesh) ReplaceInstantiateMesh();
    }
    oldReplaceMesh = replaceMesh;
    if (dontReplaceMesh) {
        // The writes go to the mesh on show now, which may differ from the copy just made; if both
        // references are set, the filter's mesh is used.
        if (skinned) m_mesh = skinned->sharedMesh();
        if (filter) m_mesh = filter->sharedMesh();
    }
    if (!m_mesh || !IsReadableMesh()) return;
    if (!dontReplaceMesh) {
        // Setting the renderer's mesh again would reset its blend shape weights every frame.
        if (skinned && skinned->sharedMesh() != m_mesh) skinned->SetSharedMesh(m_mesh);
        if (filter) filter->SetSharedMesh(m_mesh);
    }
    auto& mesh = *VertexMesh::Of(m_mesh);
    const int count = mesh.vertexCount();
    if (count < 2) return;
    std::vector<Color> colors(static_cast<std::size_t>(count));
    // The component order is a contract with the shader: x screen colour, y emission, z gradation
    // U, w camera Z offset.
    std::vector<Vector4> shaderValues(static_cast<std::size_t>(count), Vector4(screenColor, emission, gradationU, cameraZOffset));
    std::vector<Vector4> uvOffsets(static_cast<std::size_t>(count),
                                   Vector4(mainUVOffset.x, mainUVOffset.y, distortionUVOffset.x, distortionUVOffset.y));
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // The base colours come from the copy; a mesh with more vertices than that reads the rest
        // as transparent black instead of past the end.
        const Color base = i < m_colors.size() ? m_colors[i] : Color::clear();
        // With a base channel of 0.5 and a vertex colour channel of 0.4, Replace gives 0.4,
        // Multiply 0.2 and Add 0.9.
        switch (colorBlendType) {
            case ColorBlendType::Replace: colors[i] = vertexColor; break;
            case ColorBlendType::Multiply: colors[i] = base * vertexColor; break;
            case ColorBlendType::Add: colors[i] = base + vertexColor; break;
        }
    }
    mesh.SetColors(std::move(colors));
    mesh.SetUVs(1, std::move(shaderValues));
    mesh.SetUVs(2, std::move(uvOffsets));
}

}  // namespace Orvik::Qo
