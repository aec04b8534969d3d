#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace Platform::Effects {

// Holds the mesh a mesh renderer on the same object draws. Copies (Instantiate) share the mesh.
class MeshFilter : public Platform::Core::Component {
public:
    const std::shared_ptr<Platform::Render::Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Platform::Render::Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<Platform::Render::Mesh> mesh_;
};

}  // namespace Platform::Effects
