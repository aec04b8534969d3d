/*
 * Turns one checked StageCollider description into a physics component on a game object, and a
 * layer name into a layer number. AddStageCollider picks the component by shape and copies only
 * the fields that shape uses, so a radius given for a box has no effect. Values are passed on as
 * they are; range checks belong to the reader that filled the description.
 */
#include "src/network/StageColliders.h"

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Mesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"

namespace Orvik::Network {

using namespace Platform::Physics;

// NameToLayer signals an unknown name with a negative number; such names fall back to Default, so
// callers can pass the result straight to SetLayer.
int StageLayer(const std::string& name) {
    const int layer = Platform::Core::LayerMask::NameToLayer(name);
    return layer < 0 ? Platform::Core::LayerMask::Default : layer;
}

void AddStageCollider(Platform::Core::GameObject& object, const StageCollider& description) {
    Collider* collider = nullptr;
    switch (description.shape) {
    case StageShapeType::Box: {
        auto* box = object.AddComponent<BoxCollider>();
        box->SetCenter(description.center);
        box->SetSize(description.size);
        collider = box;
        break;
    }
    case StageShapeType::Sphere: {
        auto* sphere = object.AddComponent<SphereCollider>();
        sphere->SetCenter(description.center);
        sphere->SetRadius(description.radius);
        collider = sphere;
        break;
    }
    case StageShapeType::Capsule: {
        auto* capsule = object.AddComponent<CapsuleCollider>();
        capsule->SetCenter(description.center);
        capsule->SetRadius(description.radius);
        capsule->SetHeight(description.height);
        capsule->SetDirection(description.direction);
        collider = capsule;
        break;
    }
    case StageShapeType::Cylinder: {
        auto* cylinder = object.AddComponent<CylinderCollider>();
        cylinder->SetCenter(description.center);
        cylinder->SetRadius(description.radius);
        cylinder->SetHeight(description.height);
        cylinder->SetDirection(description.direction);
        collider = cylinder;
        break;
    }
    case StageShapeType::Mesh: {
        // The reader has checked the indices and the texture coordinates against the vertices.
        auto mesh = std::make_shared<Mesh>();
        // A description with shape Mesh must carry a mesh, since it is dereferenced here without a
        // test; JsonReader::Collider sets it for that shape.
        mesh->SetVertices(description.mesh->vertices);
        mesh->SetTriangles(description.mesh->triangles);
        mesh->SetUV(description.mesh->uvs);
        auto* meshCollider = object.AddComponent<MeshCollider>();
        meshCollider->SetSharedMesh(std::move(mesh));
        collider = meshCollider;
        break;
    }
    }
    // Each case has to assign collider before this shared step, so a new StageShapeType needs a
    // case of its own above.
    collider->SetIsTrigger(description.isTrigger);
}

}  // namespace Orvik::Network
