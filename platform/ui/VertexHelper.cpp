/*
 * Collects a mesh's vertices and triangles, refusing triangles that name vertices not yet added.
 */
#include "platform/ui/VertexHelper.h"

#include <stdexcept>

namespace Platform::UI {

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    int count = currentVertCount();
    // With 4 vertices, indices 0 to 3 pass.
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count)
        throw std::out_of_range("AddTriangle: a vertex index is outside the mesh");
    indices_.insert(indices_.end(), {a, b, c});
}

}  // namespace Platform::UI
