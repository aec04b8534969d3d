/*
 * Turns stage markers of six kinds into working battle objects. Install registers one function per
 * kind, which reads the marker's fields, adds components to the marked object and resolves other
 * objects where the fields name them. Towers are shared: the tower, terminal and box builders all
 * go through DeviceOn, so it does not matter which of them runs first. Uninstall takes the same
 * kinds out again.
 */
#include "src/battle/world/StageObjectKindBuilders.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/realtime/NetworkObject.h"
#include "src/battle/world/ExitBehaviour.h"
#include "src/battle/world/Harmful.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/battle/world/NetworkItemBox.h"
#include "src/battle/world/NetworkLockDevice.h"
#include "src/battle/world/OnUnlockedLockDeviceTrackable.h"
#include "src/battle/world/OnValidExitTrackable.h"
#include "src/battle/world/PositionTarget.h"
#include "src/battle/world/Trackable.h"
#include "src/network/StageObjectBuilders.h"
#include "src/network/StageObjectMarker.h"

namespace Orvik::Battle {
namespace {

using Network::StageObjectMarker;
using Platform::Core::GameObject;

// Uninstall walks this list, so a kind added to Install has to be added here too, or its builder
// stays registered.
constexpr const char* kStageObjectKinds[] = {"LockDevice", "LockDeviceTerminal", "ItemBox", "Exit", "Harmful", "PositionTarget"};

// How far the survivors' guides to towers and boxes reach; the exit's shows at any distance.
constexpr float kTowerTrackDistance = 40.0f;
constexpr float kItemBoxTrackDistance = 20.0f;

// The tower on a marked object, made by whichever of its tower, terminals or sealed boxes is
// built first: a terminal or a box may come before its tower in the file.
LockDeviceBehaviour* DeviceOn(Platform::Core::Transform* at) {
    // Null in gives null out, so callers that pass a resolved path must allow for having no tower.
    if (!at) return nullptr;
    auto* object = at->gameObject();
    // Makes the call repeatable: a terminal read first creates the tower, and the tower's own
    // marker then finds it here and only sets maxProgress on it. Without this the object would get
    // a second tower and a second pair of guides.
    if (auto* device = object->GetComponent<LockDeviceBehaviour>()) return device;
    auto* device = object->AddComponent<LockDeviceBehaviour>();
    // A placed network object: the scene loader registers it with the stage's placed objects.
    if (!object->GetComponent<Platform::Realtime::NetworkObject>()) object->AddComponent<Platform::Realtime::NetworkObject>();
    object->AddComponent<NetworkLockDevice>()->lockDevice = device;

    auto* locked = GameObject::Create("TowerTrackable", at)->AddComponent<Trackable>();
    locked->type = TrackerType::Tower;
    locked->showableRole = {InGameCharacterRole::Survivor};
    locked->showableDistance = kTowerTrackDistance;
    device->trackable = locked;
    // The killer side is guided to towers once they are unlocked.
    auto* unlocked = GameObject::Create("UnlockedTowerTrackable", at)->AddComponent<OnUnlockedLockDeviceTrackable>();
    unlocked->type = TrackerType::UnlockedTower;
    unlocked->showableRole = {InGameCharacterRole::Killer};
    // No showableDistance is set for this guide, since it is told to ignore distance.
    unlocked->IgnoredDistance = true;
    unlocked->target = Platform::Core::Ref<LockDeviceBehaviour>(device);
    return device;
}

void BuildLockDevice(StageObjectMarker& marker) {
    auto* device = DeviceOn(marker.transform());
    // Set here and not in DeviceOn, because a tower made early by a terminal or a box does not
    // have this marker's fields at hand.
    device->maxProgress = static_cast<float>(marker.Fields().Number("maxProgress"));
}

void BuildLockDeviceTerminal(StageObjectMarker& marker) {
    const auto& fields = marker.Fields();
    auto* terminal = marker.gameObject()->AddComponent<LockDeviceTerminal>();
    terminal->lockDeviceBehaviour = DeviceOn(marker.Resolve(fields.String("lockDevice")));
    // An empty field means no interact point, so it is not handed to Resolve.
    terminal->interactPoint = fields.String("interactPoint").empty() ? nullptr : marker.Resolve(fields.String("interactPoint"));
    if (auto* area = marker.Resolve(fields.String("interactableArea")))
        terminal->interactableArea = area->gameObject()->GetComponent<Platform::Physics::Collider>();
    // Seats keep the order of the field. Paths that do not resolve are left out, so the seats
    // after them move up.
    for (const auto& path : fields.Strings("seats"))
        if (auto* seat = marker.Resolve(path)) terminal->seats.push_back(seat);
}

void BuildItemBox(StageObjectMarker& marker) {
    const auto& fields = marker.Fields();
    auto* object = marker.gameObject();
    auto* box = object->AddComponent<ItemBoxBehaviour>();
    box->maxProgress = static_cast<float>(fields.Number("maxProgress"));
    // Only the address is stored; the item itself is not loaded while building.
    box->itemMasterAddress = fields.String("itemMaster");
    box->useCount = fields.Int("useCount");
    box->spawnPosition = fields.String("spawnPosition").empty() ? nullptr : marker.Resolve(fields.String("spawnPosition"));
    // A box that names no tower gets no subscription and keeps its default lockDevice.
    if (!fields.String("lockDevice").empty()) {
        box->lockDevice = DeviceOn(marker.Resolve(fields.String("lockDevice")));
        // The stage's sequencing: a tower unseals its boxes when it is unlocked, on every peer
        // (the clients' towers unlock when the host's state reaches them).
        if (auto* device = box->lockDevice) {
            // The callback looks the tower up through a Ref when the unlock comes, and AddTo ties
            // the subscription to the tower. It is made per box, so a tower that no box names gets
            // none from here.
            Platform::Core::Ref<LockDeviceBehaviour> owner(device);
            Platform::Reactive::AddTo(device->OnUnlocked().Subscribe([owner](Platform::Reactive::Unit) {
                                          if (auto* live = owner.get()) live->ReceivePlayUnSealingTimeline();
                                      }),
                                      device);
        }
    }
    for (const auto& path : fields.Strings("lids"))
        if (auto* lid = marker.Resolve(path)) box->lids.push_back(lid);
    box->openSec = static_cast<float>(fields.Number("openSec"));
    box->openRadius = static_cast<float>(fields.Number("openRadius"));
    box->openRadiusRatio = static_cast<float>(fields.Number("openRadiusRatio"));

    auto* track = GameObject::Create("ItemBoxTrackable", object->transform())->AddComponent<Trackable>();
    track->type = TrackerType::ItemBox;
    track->showableRole = {InGameCharacterRole::Survivor};
    track->showableDistance = kItemBoxTrackDistance;
    box->trackable = track;

    // The object may already have one, for instance when a tower was built on it, and must not get
    // a second.
    if (!object->GetComponent<Platform::Realtime::NetworkObject>()) object->AddComponent<Platform::Realtime::NetworkObject>();
    object->AddComponent<NetworkItemBox>()->itemBox = box;
}

void BuildExit(StageObjectMarker& marker) {
    auto* object = marker.gameObject();
    object->AddComponent<ExitBehaviour>()->openSEDelay = static_cast<float>(marker.Fields().Number("openSEDelay"));
    auto* track = GameObject::Create("ExitTrackable", object->transform())->AddComponent<OnValidExitTrackable>();
    track->type = TrackerType::Exit;
    track->showableRole = {InGameCharacterRole::Survivor};
}

// The volume's trigger and its "Harmful" tag are the stage's; the component says how much.
void BuildHarmful(StageObjectMarker& marker) {
    const auto& fields = marker.Fields();
    auto* harmful = marker.gameObject()->AddComponent<Harmful>();
    harmful->damage = fields.Int("damage");
    harmful->cooldownTime = static_cast<float>(fields.Number("cooldownTime"));
    // The stage decides whether the volume harms from the start, whereas a rock switches this flag
    // itself as it rolls.
    harmful->canHarm = fields.Bool("canHarm");
}

void BuildPositionTarget(StageObjectMarker& marker) {
    marker.gameObject()->AddComponent<PositionTarget>()->id = marker.Fields().String("id");
}

}  // namespace

// The strings are the keys the builders are found by, so they must match the marker kinds and
// kStageObjectKinds exactly.
void StageObjectKindBuilders::Install() {
    using Network::StageObjectBuilders;
    StageObjectBuilders::Register("LockDevice", BuildLockDevice);
    StageObjectBuilders::Register("LockDeviceTerminal", BuildLockDeviceTerminal);
    StageObjectBuilders::Register("ItemBox", BuildItemBox);
    StageObjectBuilders::Register("Exit", BuildExit);
    StageObjectBuilders::Register("Harmful", BuildHarmful);
    StageObjectBuilders::Register("PositionTarget", BuildPositionTarget);
}

// Goes by name alone, so whichever builder is registered under one of these kinds is the one
// removed.
void StageObjectKindBuilders::Uninstall() {
    for (const char* kind : kStageObjectKinds) Network::StageObjectBuilders::Unregister(kind);
}

}  // namespace Orvik::Battle
