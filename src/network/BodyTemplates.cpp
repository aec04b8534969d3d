/*
 * Turns body template files into template objects and offers them by address. Register reads the
 * index, keeps its entries in a process-wide list and gives the template registry one factory per
 * address; a body file is loaded and built inside its factory. Build creates the root and its
 * bones first, because the hit colliders, renderers and animator then look up their bones by path.
 * The builder set for the body's kind runs last, on the otherwise complete object.
 */
#include "src/network/BodyTemplates.h"

#include "src/network/StageIndexReader.h"

#include <algorithm>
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

// Bounds both the read of the index file and the parse of its text, so the two steps agree on what
// is too large.
constexpr std::size_t kMaxIndexBytes = 64 * 1024;
constexpr std::size_t kMaxTemplates = 256;

// A function-local static, so the list exists from its first use whatever the order of static
// initialisation. Register fills it and Unregister empties it.
std::vector<BodyTemplates::Entry>& Registered() {
    static std::vector<BodyTemplates::Entry> entries;
    return entries;
}

// Separate from the entry list, so unregistering the templates keeps the kind builders that were
// set.
std::map<BodyKind, BodyTemplates::KindBuilder>& KindBuilders() {
    static std::map<BodyKind, BodyTemplates::KindBuilder> builders;
    return builders;
}

// Goes depth first, so a parent exists before its children are created under it. Position and
// rotation are set as local values, which makes each bone's placement relative to its parent.
void BuildBones(const std::vector<BodyBone>& bones, Transform* parent) {
    for (const auto& bone : bones) {
        auto* go = GameObject::Create(bone.name, parent);
        go->transform()->SetLocalPosition(bone.position);
        go->transform()->SetLocalRotation(Platform::Math::Quaternion::Euler(bone.rotation));
        BuildBones(bone.children, go->transform());
    }
}

// Lists the given bone first and then everything below it, parents before children, so the result
// has at least one entry.
void CollectBones(Platform::Core::Transform* bone, std::vector<Platform::Core::Transform*>& bones) {
    bones.push_back(bone);
    for (int i = 0; i < bone->childCount(); ++i) CollectBones(bone->GetChild(i), bones);
}

// Bodies carry no meshes; a camera draws a renderer as its box. A skinned renderer's box holds the
// bones under its root bone, padded by the controller's radius (the flesh around them).
Platform::Render::Bounds SkinnedBounds(const Transform& renderer, const std::vector<Transform*>& bones, float padding) {
    // Bone positions are brought into the renderer's own space, since the result becomes its local
    // bounds. The first point starts the box; encapsulating it into a default box would also keep
    // whatever that box held.
    Platform::Render::Bounds bounds;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const auto point = renderer.InverseTransformPoint(bones[i]->position());
        if (i == 0)
            bounds = Platform::Render::Bounds(point, Platform::Math::Vector3::zero());
        else
            bounds.Encapsulate(point);
    }
    // Bones are points, so a single bone gives a box of zero size until this step. A radius of 0.3
    // adds 0.3 to the extents on all three axes.
    bounds.extents = bounds.extents + Platform::Math::Vector3(padding, padding, padding);
    return bounds;
}

// A mesh renderer's box holds the colliders on its bone and below it.
Platform::Render::Bounds MeshBounds(const Transform& templateRoot, const Transform& renderer, const std::string& bonePath,
                                   const BodyTemplateAsset& asset) {
    Platform::Render::Bounds bounds;
    // Tells whether a corner has started the box yet. With no matching collider the default bounds
    // are returned.
    bool any = false;
    for (const auto& collider : asset.colliders) {
        // The appended slash keeps the match to whole path steps: for "A/B" it accepts "A/B" and
        // "A/B/C" but not "A/Bone".
        if (collider.bone != bonePath && collider.bone.rfind(bonePath + "/", 0) != 0) continue;
        const auto& shape = collider.collider;
        // Half sizes start as a sphere's. A capsule only grows along its direction: radius 0.2,
        // height 1.0 and direction 1 give (0.2, 0.5, 0.2), while height 0.3 gives 0.15 and the
        // radius wins.
        Platform::Math::Vector3 half(shape.radius, shape.radius, shape.radius);
        if (shape.shape == StageShapeType::Box) {
            half = shape.size * 0.5f;
        } else if (shape.shape == StageShapeType::Capsule) {
            const float along = std::max(shape.radius, shape.height * 0.5f);
            if (shape.direction == 0) half.x = along;
            if (shape.direction == 1) half.y = along;
            if (shape.direction == 2) half.z = along;
        }
        const auto* bone = templateRoot.Find(collider.bone);
        if (!bone) continue;
        // The three low bits pick the sign per axis, so 0 to 7 visit every corner; 5 is binary 101
        // and gives +x, -y, +z. Each corner is transformed on its own because the collider's bone
        // may be turned against the renderer.
        for (int corner = 0; corner < 8; ++corner) {
            const Platform::Math::Vector3 local(shape.center.x + ((corner & 1) ? half.x : -half.x),
                                                shape.center.y + ((corner & 2) ? half.y : -half.y),
                                                shape.center.z + ((corner & 4) ? half.z : -half.z));
            const auto point = renderer.InverseTransformPoint(bone->TransformPoint(local));
            if (!any)
                bounds = Platform::Render::Bounds(point, Platform::Math::Vector3::zero());
            else
                bounds.Encapsulate(point);
            any = true;
        }
    }
    return bounds;
}

// Needs the bones already built, since renderers and root bones are found by path. An empty root
// bone chooses a plain mesh renderer, sized by the asset's colliders; otherwise the renderer is
// skinned and sized by bones.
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
            renderer->localBounds = MeshBounds(*root.transform(), *go->transform(), description.bone, asset);
        } else {
            auto* skinned = go->AddComponent<Platform::Render::SkinnedMeshRenderer>();
            auto* rootBone = root.transform()->Find(description.rootBone);
            std::vector<Platform::Core::Transform*> bones;
            CollectBones(rootBone, bones);
            skinned->SetRootBone(rootBone);
            // Has to come before SetBones, which takes the list by move.
            skinned->localBounds = SkinnedBounds(*go->transform(), bones, asset.controllerRadius);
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

// Applies the same byte limit as Register's file read, so text handed in directly is held to it
// too.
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
    // Runs after everything else, so the builder can find bones, colliders, renderers and the
    // animator in place. A kind with no builder, or with an empty one, keeps just what the
    // template describes.
    if (auto it = KindBuilders().find(asset.kind); it != KindBuilders().end() && it->second) it->second(*root, asset);
    return root;
}

// Starts by withdrawing the previous registration, so a repeated call replaces the entries, and a
// failed read or parse leaves the list empty instead of stale.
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
        // The factory keeps its own copy of the path, because `file` ends with the iteration. Load
        // and Build run anew each time it is called.
        Platform::Assets::TemplateRegistry::Register(entry.address, [file] { return Build(BodyTemplateAsset::Load(file)); });
    }
}

// The addresses are withdrawn before the list is cleared, as the list is what remembers them.
// Calling it with nothing registered does nothing.
void BodyTemplates::Unregister() {
    for (const auto& entry : Registered()) Platform::Assets::TemplateRegistry::Unregister(entry.address);
    Registered().clear();
}

// Refers to the live list, so its contents change with Register and Unregister.
const std::vector<BodyTemplates::Entry>& BodyTemplates::Entries() { return Registered(); }

// Setting a kind again replaces its builder. Build looks it up at the time it runs, so bodies
// already built are unaffected.
void BodyTemplates::SetKindBuilder(BodyKind kind, KindBuilder builder) { KindBuilders()[kind] = std::move(builder); }

}  // namespace Orvik::Network
