/*
 * Edits a mesh's lists while keeping triangle indices and uvs consistent with the vertices. Each
 * setter checks its whole input before it assigns anything, so a throw leaves the mesh and its
 * version as they were. Vertices go in first, since the other two setters check against their
 * count.
 */
#include "platform/physics/Mesh.h"

#include <cmath>
#include <stdexcept>

namespace Platform::Physics {

void Mesh::SetVertices(std::vector<Platform::Math::Vector3> vertices) {
    for (const auto& v : vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            throw std::invalid_argument("Mesh: a vertex is not a finite number");
    // Going from 8 vertices to 4 throws if a triangle still names vertex 6; calling SetTriangles
    // with an empty list first avoids that. Negative indices need no test here, as SetTriangles
    // refuses them.
    if (!triangles_.empty()) {
        for (int i : triangles_)
            if (i >= static_cast<int>(vertices.size()))
                throw std::invalid_argument("Mesh: the triangles name vertices the new list does not have");
    }
    // A changed vertex count drops the uvs instead of throwing, so they must be set again
    // afterwards.
    if (!uv_.empty() && uv_.size() != vertices.size()) uv_.clear();
    vertices_ = std::move(vertices);
    ++version_;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) throw std::invalid_argument("Mesh: the triangle list is not a multiple of 3");
    for (int i : triangles)
        if (i < 0 || i >= static_cast<int>(vertices_.size()))
            throw std::invalid_argument("Mesh: a triangle names a vertex out of range");
    triangles_ = std::move(triangles);
    ++version_;
}

void Mesh::SetUV(std::vector<Platform::Math::Vector2> uv) {
    if (!uv.empty() && uv.size() != vertices_.size())
        throw std::invalid_argument("Mesh: the uv list needs one entry per vertex");
    uv_ = std::move(uv);
    ++version_;
}

}  // namespace Platform::Physics
