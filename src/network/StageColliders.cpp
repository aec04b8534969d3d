#include "src/network/StageColliders.h"

#include "platform/core/GameObject.h"
#include "platform/animation/AnimationAssets.h"
#include "platform/animation/Animator.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Mesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "src/network/BodyTemplateAsset.h"

namespace Orvik::Network {

using namespace Platform::Physics;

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
        mesh->SetVertices(description.mesh->vertices);
        mesh->SetTriangles(description.mesh->triangles);
        mesh->SetUV(description.mesh->uvs);
        auto* meshCollider = object.AddComponent<MeshCollider>();
        meshCollider->SetSharedMesh(std::move(mesh));
        collider = meshCollider;
        break;
    }
    }
    collider->SetIsTrigger(description.isTrigger);
}

namespace {

void CollectBones(Platform::Core::Transform* bone, std::vector<Platform::Core::Transform*>& bones) {
    bones.push_back(bone);
    for (int i = 0; i < bone->childCount(); ++i) CollectBones(bone->GetChild(i), bones);
}

}  // namespace

void AddBodyRenderers(Platform::Core::GameObject& root, const BodyTemplateAsset& asset) {
    for (const auto& description : asset.renderers) {
        auto* go = root.transform()->Find(description.bone)->gameObject();
        std::vector<std::shared_ptr<Platform::Render::Material>> materials;
        for (const auto& m : description.materials) {
            auto material = std::make_shared<Platform::Render::Material>(m.shader);
            material->SetName(m.name);
            material->SetColor("_Color", m.color);
            for (const auto& keyword : m.keywords) material->EnableKeyword(keyword);
            materials.push_back(std::move(material));
        }
        Platform::Render::Renderer* renderer = nullptr;
        if (description.rootBone.empty()) {
            renderer = go->AddComponent<Platform::Render::MeshRenderer>();
        } else {
            auto* skinned = go->AddComponent<Platform::Render::SkinnedMeshRenderer>();
            auto* rootBone = root.transform()->Find(description.rootBone);
            std::vector<Platform::Core::Transform*> bones;
            CollectBones(rootBone, bones);
            skinned->SetRootBone(rootBone);
            skinned->SetBones(std::move(bones));
            renderer = skinned;
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void AddBodyAnimator(Platform::Core::GameObject& root, const BodyTemplateAsset& asset) {
    auto* go = root.transform()->Find(asset.animatorBone)->gameObject();
    // Throws what the asset loader throws for a controller that is not there: a body without its
    // controller is not built.
    go->AddComponent<Platform::Animation::Animator>()->runtimeAnimatorController =
        Platform::Animation::AnimationAssets::LoadController(asset.animatorController);
}

}  // namespace Orvik::Network
