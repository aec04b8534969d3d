/*
 * Turns a loaded stage asset into live objects in three passes. BuildObject first creates the
 * whole tree and collects the markers, ListPlacedObjects then records the placed network objects,
 * and finally the registered builders run on the markers. The later passes resolve paths to other
 * objects, so they must not start before the tree is complete.
 */
#include "src/network/StageSceneBuilder.h"

#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/realtime/NetworkObject.h"
#include "src/network/PlacedNetworkObjectTool.h"
#include "src/network/SimplePhysicsAttribute.h"
#include "src/network/StageColliders.h"
#include "src/network/StageObjectBuilders.h"
#include "src/network/StageObjectMarker.h"

namespace Orvik::Network {

using Platform::Core::GameObject;
using Platform::Core::Transform;

namespace {

// Markers are gathered parent before child, in asset order; that order decides the order of the
// placed records and of the builder calls.
struct BuildState {
    std::vector<StageObjectMarker*> markers;
};

void BuildObject(const StageObject& object, Transform* parent, BuildState& state) {
    auto* go = GameObject::Create(object.name, parent);
    go->SetTag(object.tag);
    go->SetLayer(StageLayer(object.layer));
    auto* transform = go->transform();
    transform->SetLocalPosition(object.position);
    transform->SetLocalRotation(Platform::Math::Quaternion::Euler(object.rotation));
    transform->SetLocalScale(object.scale);
    if (object.collider) AddStageCollider(*go, *object.collider);
    if (object.physicsAttribute) go->AddComponent<SimplePhysicsAttribute>()->type = *object.physicsAttribute;
    if (!object.kind.empty()) {
        auto* marker = go->AddComponent<StageObjectMarker>();
        marker->Set(object.kind, object.fields);
        state.markers.push_back(marker);
    }
    for (const auto& child : object.children) BuildObject(child, transform, state);
    // Done after the components and children are attached. Markers on inactive objects stay in the
    // list, so their builders run as well.
    if (!object.active) go->SetActive(false);
}

// The host spawns each placed object's template where its placeholder stands; the placeholders
// themselves go when the tool is created.
void ListPlacedObjects(GameObject& root, const std::vector<StageObjectMarker*>& markers) {
    std::vector<PlacedNetworkObjectTool::Info> records;
    for (auto* marker : markers) {
        if (marker->Kind() != "PlacedNetworkObject") continue;
        auto* go = marker->gameObject();
        auto* placeholder = go->AddComponent<Platform::Realtime::NetworkObject>();
        const auto& address = marker->Fields().String("template");
        placeholder->SetTemplateAddress(address);
        PlacedNetworkObjectTool::Info record;
        record.Target = placeholder;
        // An address without a registered template still gets a record, with Template left at its
        // default.
        if (auto builder = Platform::Assets::TemplateRegistry::Find(address)) record.Template = builder();
        // Takes position() and rotation() from the finished hierarchy, not the local values of the
        // asset, so the transforms of the parents count.
        record.Position = go->transform()->position();
        record.Rotation = go->transform()->rotation();
        // The related object may come later in the asset than the marker, which is why this waits
        // for the full tree. An empty or unknown path leaves RelatedObject unset.
        if (auto* related = marker->Resolve(marker->Fields().String("relatedObject"))) record.RelatedObject = related->gameObject();
        records.push_back(std::move(record));
    }
    // A stage without placed objects gets no tool object.
    if (records.empty()) return;
    auto* tool = GameObject::Create("PlacedNetworkObjectTool", root.transform());
    tool->AddComponent<PlacedNetworkObjectTool>()->SetPlacedObjects(std::move(records));
}

}  // namespace

GameObject* StageSceneBuilder::Build(const StageAsset& asset, Transform* parent) {
    auto* root = GameObject::Create(asset.name, parent);
    root->AddComponent<StageRoot>()->stageName = asset.name;
    BuildState state;
    for (const auto& object : asset.objects) BuildObject(object, root->transform(), state);
    ListPlacedObjects(*root, state.markers);
    for (auto* marker : state.markers)
        if (auto builder = StageObjectBuilders::Find(marker->Kind())) builder(*marker);
    return root;
}

}  // namespace Orvik::Network
