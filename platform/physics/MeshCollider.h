#pragma once
#include <memory>

#include "platform/physics/Collider.h"
#include "platform/physics/Mesh.h"

namespace Platform::Physics {

// A triangle mesh, hit from the front of its triangles only. Ray hits report the triangle and its uv.
class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider& other) = default;

    const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);

    ColliderShape Shape() const override;

private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace Platform::Physics
