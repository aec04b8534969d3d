/*
 * Keeps the mesh by shared pointer and passes that pointer on in Shape, null included, without
 * copying vertices.
 */
#include "platform/physics/MeshCollider.h"

namespace Platform::Physics {

void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.mesh = mesh_;
    return s;
}

}  // namespace Platform::Physics
