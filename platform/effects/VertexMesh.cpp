/*
 * Holds per-vertex data and keeps each colour or UV list either empty or as long as the vertex
 * list. Every constructor enters the mesh's address in a shared set and the destructor takes it
 * out, which lets Of recognise a vertex mesh behind a plain mesh pointer. The set has no lock.
 */
#include "platform/effects/VertexMesh.h"

#include <unordered_set>

namespace Platform::Effects {

namespace {
// The base class has no virtual table to ask, so live vertex meshes are known by address.
std::unordered_set<const Platform::Render::Mesh*>& VertexMeshLive() {
    static std::unordered_set<const Platform::Render::Mesh*> live;
    return live;
}

// Shared empty lists, so that the getters can return a reference even when they have no data to
// give.
const std::vector<Platform::Math::Vector3> VertexMeshNoVertices;
const std::vector<Platform::Math::Color> VertexMeshNoColors;
const std::vector<Platform::Math::Vector4> VertexMeshNoUVs;
}  // namespace

VertexMesh::VertexMesh() { VertexMeshLive().insert(this); }

VertexMesh::VertexMesh(std::string name, std::vector<Platform::Math::Vector3> vertices, bool readable)
    : Platform::Render::Mesh(std::move(name)) {
    VertexMeshLive().insert(this);
    SetVertices(std::move(vertices));
    readable_ = readable;
}

VertexMesh::VertexMesh(const VertexMesh& other)
    : Platform::Render::Mesh(other),
      vertices_(other.vertices_),
      colors_(other.colors_),
      uvs_(other.uvs_),
      readable_(other.readable_),
      colorWrites_(other.colorWrites_) {
    // The copy has an address of its own, so it must be entered too or Of would not find it.
    VertexMeshLive().insert(this);
}

// A stale address could later belong to a plain mesh, which Of would then cast wrongly.
VertexMesh::~VertexMesh() { VertexMeshLive().erase(this); }

std::shared_ptr<VertexMesh> VertexMesh::Of(const std::shared_ptr<Platform::Render::Mesh>& mesh) {
    if (!mesh || !VertexMeshLive().count(mesh.get())) return nullptr;
    // The set lookup is what makes this unchecked downcast valid.
    return std::static_pointer_cast<VertexMesh>(mesh);
}

const std::vector<Platform::Math::Vector3>& VertexMesh::vertices() const { return readable_ ? vertices_ : VertexMeshNoVertices; }

void VertexMesh::SetVertices(std::vector<Platform::Math::Vector3> vertices) {
    if (vertices.size() > MaxVertices) vertices.resize(MaxVertices);
    vertices_ = std::move(vertices);
    // Lists of matching length survive: replacing 4 vertices with 4 others keeps the colours,
    // replacing them with 5 clears them.
    if (colors_.size() != vertices_.size()) colors_.clear();
    for (auto& channel : uvs_)
        if (channel.size() != vertices_.size()) channel.clear();
}

const std::vector<Platform::Math::Color>& VertexMesh::colors() const { return readable_ ? colors_ : VertexMeshNoColors; }

void VertexMesh::SetColors(std::vector<Platform::Math::Color> colors) {
    // An empty list is also refused while the mesh has vertices. Refused writes are not counted.
    if (!readable_ || colors.size() != vertices_.size()) return;
    colors_ = std::move(colors);
    ++colorWrites_;
}

const std::vector<Platform::Math::Vector4>& VertexMesh::GetUVs(int channel) const {
    if (!readable_ || channel < 0 || channel >= UVChannelCount) return VertexMeshNoUVs;
    return uvs_[static_cast<std::size_t>(channel)];
}

void VertexMesh::SetUVs(int channel, std::vector<Platform::Math::Vector4> uvs) {
    if (!readable_ || channel < 0 || channel >= UVChannelCount || uvs.size() != vertices_.size()) return;
    uvs_[static_cast<std::size_t>(channel)] = std::move(uvs);
}

}  // namespace Platform::Effects
