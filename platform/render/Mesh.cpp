/*
 * Maps blend shape indices to names and back by position in the name list.
 */
#include "platform/render/Mesh.h"

namespace Platform::Render {

const std::string& Mesh::GetBlendShapeName(int index) const {
    // Returned by reference, so the fallback string has to outlive the call.
    static const std::string none;
    return index >= 0 && index < blendShapeCount() ? shapeNames_[static_cast<std::size_t>(index)] : none;
}

int Mesh::GetBlendShapeIndex(const std::string& name) const {
    // With duplicate names the lowest index wins.
    for (std::size_t i = 0; i < shapeNames_.size(); ++i)
        if (shapeNames_[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace Platform::Render
