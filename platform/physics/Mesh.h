#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform::Physics {

// A triangle mesh in its object's space: vertices, three vertex indices a triangle (clockwise seen
// from the front), and optionally one uv per vertex.
class Mesh {
public:
    const std::vector<Platform::Math::Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<Platform::Math::Vector2>& uv() const { return uv_; }

    // Throws std::invalid_argument on a non-finite coordinate, or when the triangles name vertices
    // the new list lacks.
    void SetVertices(std::vector<Platform::Math::Vector3> vertices);
    // Throws std::invalid_argument unless the count is a multiple of 3 and every index names a vertex.
    void SetTriangles(std::vector<int> triangles);
    // Empty, or one per vertex (std::invalid_argument otherwise).
    void SetUV(std::vector<Platform::Math::Vector2> uv);

    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }
    // Changes with every edit, so colliders using the mesh rebuild their shape.
    uint64_t version() const { return version_; }

private:
    std::vector<Platform::Math::Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Platform::Math::Vector2> uv_;
    uint64_t version_ = 0;
};

}  // namespace Platform::Physics
