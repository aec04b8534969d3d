#include "src/network/BodyTemplates.h"

#include "src/network/StageIndexReader.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/animation/AnimationAssets.h"
#include "platform/animation/Animator.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/resources/Resources.h"
#include "src/network/CharacterBodyTemplate.h"
#include "src/network/StageColliders.h"

namespace Orvik::Network {

using Platform::Core::GameObject;
using Platform::Core::Transform;

namespace {

constexpr std::size_t kMaxIndexBytes = 64 * 1024;
constexpr std::size_t kMaxTemplates = 256;

std::vector<BodyTemplates::Entry>& Registered() {
    static std::vector<BodyTemplates::Entry> entries;
    return entries;
}

std::map<BodyKind, BodyTemplates::KindBuilder>& KindBuilders() {
    static std::map<BodyKind, BodyTemplates::KindBuilder> builders;
    return builders;
}

void BuildBones(const std::vector<BodyBone>& bones, Transform* parent) {
    for (const auto& bone : bones) {
        auto* go = GameObject::Create(bone.name, parent);
        go->transform()->SetLocalPosition(bone.position);
        go->transform()->SetLocalRotation(Platform::Math::Quaternion::Euler(bone.rotation));
        BuildBones(bone.children, go->transform());
    }
}

void CollectBones(Platform::Core::Transform* bone, std::vector<Platform::Core::Transform*>& bones) {
    bones.push_back(bone);
    for (int i = 0; i < bone->childCount(); ++i) CollectBones(bone->GetChild(i), bones);
}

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

}  // namespace

std::vector<BodyTemplates::Entry> BodyTemplates::ParseIndex(const std::string& text, const std::string& source) {
    return StageIndexReader::AddressedFiles(text, source, kMaxIndexBytes, "BodyTemplateIndex", kMaxTemplates, "body");
}

std::shared_ptr<GameObject> BodyTemplates::Build(const BodyTemplateAsset& asset) {
    auto root = GameObject::CreateTemplate(asset.name);
    auto* description = root->AddComponent<CharacterBodyTemplate>();
    description->kind = asset.kind;
    description->navMeshAgentTypeName = asset.navMeshAgentTypeName;
    description->controllerRadius = asset.controllerRadius;
    description->controllerHeight = asset.controllerHeight;
    description->animatorController = asset.animatorController;
    description->anchors = asset.anchors;
    BuildBones(asset.bones, root->transform());
    const int hitLayer = StageLayer("Character Hit");
    for (const auto& collider : asset.colliders) {
        auto* bone = root->transform()->Find(collider.bone)->gameObject();
        bone->SetLayer(hitLayer);
        AddStageCollider(*bone, collider.collider);
    }
    AddBodyRenderers(*root, asset);
    AddBodyAnimator(*root, asset);
    if (auto it = KindBuilders().find(asset.kind); it != KindBuilders().end() && it->second) it->second(*root, asset);
    return root;
}

void BodyTemplates::Register() {
    Unregister();
    const auto folder = std::filesystem::path(Platform::Resources::Resources::Root()) / "Bodies";
    const auto path = (std::filesystem::path(Platform::Resources::Resources::Root()) / IndexFile).string();
    try {
        Registered() = ParseIndex(StageAssetDetail::ReadBounded(path, kMaxIndexBytes), path);
    } catch (const StageAssetException& e) {
        Platform::Core::Debug::LogError(std::string("[BodyTemplates] ") + e.what());
        return;
    }
    for (const auto& entry : Registered()) {
        const auto file = (folder / entry.file).string();
        Platform::Assets::TemplateRegistry::Register(entry.address, [file] { return Build(BodyTemplateAsset::Load(file)); });
    }
}

void BodyTemplates::Unregister() {
    for (const auto& entry : Registered()) Platform::Assets::TemplateRegistry::Unregister(entry.address);
    Registered().clear();
}

const std::vector<BodyTemplates::Entry>& BodyTemplates::Entries() { return Registered(); }

void BodyTemplates::SetKindBuilder(BodyKind kind, KindBuilder builder) { KindBuilders()[kind] = std::move(builder); }

}  // namespace Orvik::Network
