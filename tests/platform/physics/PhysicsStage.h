#pragma once
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Mesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

using Platform::Core::GameObject;
using Platform::Core::LayerMask;
using Platform::Math::Quaternion;
using Platform::Math::Vector2;
using Platform::Math::Vector3;
namespace Phys = Platform::Physics;

// Builders of a small stage for the physics tests: objects by name, position and layer.
inline GameObject* StageObject(const std::string& name, const Vector3& position, int layer = LayerMask::Default) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->SetLayer(layer);
    return go;
}

inline Phys::BoxCollider* StageBox(const std::string& name, const Vector3& position, const Vector3& size,
                                   int layer = LayerMask::Default, bool trigger = false) {
    auto* box = StageObject(name, position, layer)->AddComponent<Phys::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

inline Phys::SphereCollider* StageSphere(const std::string& name, const Vector3& position, float radius,
                                         int layer = LayerMask::Default, bool trigger = false) {
    auto* sphere = StageObject(name, position, layer)->AddComponent<Phys::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(trigger);
    return sphere;
}

// A flat square of `size` in x and z around the origin of its object, facing up, two triangles,
// uv (0,0) at the -x,-z corner and (1,1) at +x,+z.
inline std::shared_ptr<Phys::Mesh> StageQuadMesh(float size) {
    auto mesh = std::make_shared<Phys::Mesh>();
    float h = size / 2;
    mesh->SetVertices({{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    return mesh;
}

// A ramp of `length` along +z rising by `rise`, `width` wide, as a mesh with its low edge at z = 0.
inline std::shared_ptr<Phys::Mesh> StageRampMesh(float width, float length, float rise) {
    auto mesh = std::make_shared<Phys::Mesh>();
    float w = width / 2;
    mesh->SetVertices({{-w, 0, 0}, {-w, rise, length}, {w, rise, length}, {w, 0, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

inline Phys::MeshCollider* StageMesh(const std::string& name, const Vector3& position,
                                     std::shared_ptr<Phys::Mesh> mesh, int layer = LayerMask::Default) {
    auto* collider = StageObject(name, position, layer)->AddComponent<Phys::MeshCollider>();
    collider->SetSharedMesh(std::move(mesh));
    return collider;
}

inline std::string NameOf(const Phys::Collider* c) { return c ? c->gameObject()->name() : "(none)"; }

}  // namespace Orvik::Testing
