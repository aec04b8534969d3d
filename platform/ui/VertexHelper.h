#pragma once
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace Platform::UI {

struct UIVertex {
    Platform::Math::Vector2 position;
    Platform::Math::Color color;
    // Texture coordinates, (0, 0) at the texture's bottom-left corner.
    Platform::Math::Vector2 uv{0.0f, 0.0f};
};

// The mesh a graphic builds: vertices and triangles in the graphic's local space.
class VertexHelper {
public:
    void Clear();
    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void AddTriangle(int a, int b, int c);
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    // Three vertex indices a triangle.
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Platform::UI
