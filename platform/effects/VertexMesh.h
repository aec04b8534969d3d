#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/render/Mesh.h"

namespace Platform::Effects {

// A mesh with vertex data that effects rewrite: positions, vertex colours and the extra
// four-component UV channels. A copy (as Instantiate makes one) copies everything, the readable
// flag included. An unreadable mesh answers no data and ignores writes. Renderers hold meshes as
// plain meshes; `Of` finds the vertex mesh behind one. Main thread only.
class VertexMesh : public Platform::Render::Mesh {
public:
    static constexpr int UVChannelCount = 8;
    // At most this many vertices.
    static constexpr std::size_t MaxVertices = 1 << 20;

    VertexMesh();
    explicit VertexMesh(std::string name, std::vector<Platform::Math::Vector3> vertices = {}, bool readable = true);
    VertexMesh(const VertexMesh& other);
    VertexMesh& operator=(const VertexMesh&) = delete;
    ~VertexMesh();

    // The vertex mesh a renderer's mesh is, or null for a mesh without vertex data.
    static std::shared_ptr<VertexMesh> Of(const std::shared_ptr<Platform::Render::Mesh>& mesh);

    bool isReadable() const { return readable_; }
    void SetReadable(bool readable) { readable_ = readable; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    const std::vector<Platform::Math::Vector3>& vertices() const;
    // Beyond MaxVertices the rest are dropped; colours and UVs of another length are cleared.
    void SetVertices(std::vector<Platform::Math::Vector3> vertices);

    // Empty, or one per vertex.
    const std::vector<Platform::Math::Color>& colors() const;
    // A list of another length than the vertices is ignored.
    void SetColors(std::vector<Platform::Math::Color> colors);

    // Channels 0 to 7; empty, or one per vertex. A channel outside the range or a list of another
    // length than the vertices is ignored.
    const std::vector<Platform::Math::Vector4>& GetUVs(int channel) const;
    void SetUVs(int channel, std::vector<Platform::Math::Vector4> uvs);

    int colorWrites() const { return colorWrites_; }

private:
    std::vector<Platform::Math::Vector3> vertices_;
    std::vector<Platform::Math::Color> colors_;
    std::array<std::vector<Platform::Math::Vector4>, UVChannelCount> uvs_;
    bool readable_ = true;
    int colorWrites_ = 0;
};

}  // namespace Platform::Effects
