/*
 * Builds a small battle stage in code for tests: a floor, spawn points, a territory, a stealth
 * area, and networked towers and item boxes. Register stores the layout and then registers two
 * template builders and the scene builder; these take no arguments, so they read the stored layout
 * when they run. Loading the scene calls BuildStageWorld, which fetches the templates from the
 * registry and hands them to the placing component. Unregister takes the registrations back and
 * resets the shared state.
 */
#include "tests/testing/stageworld/StageWorldStage.h"

#include <string>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/scenes/SceneRegistry.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/HeightLimit.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/battle/world/NetworkItemBox.h"
#include "src/battle/world/NetworkLockDevice.h"
#include "src/battle/world/SpawnPoint.h"
#include "src/battle/world/SpawnPointGroup.h"
#include "src/battle/world/StealthArea.h"
#include "src/battle/world/Territory.h"
#include "src/battle/world/TreasureSpawnPoint.h"
#include "src/masterdata/MobMasterData.h"
#include "src/network/PlacedNetworkObjectTool.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;
using Platform::Math::Vector3;

// The one layout shared by Register, the builders and CurrentLayout. It is a function-local
// static, so it exists from the first use on, whatever the order of initialisation between source
// files.
StageWorldStage::Layout& StageWorldLayout() {
    static StageWorldStage::Layout layout;
    return layout;
}

// The stealth area of the stage built last, kept so that a test can reach it without searching the
// scene.
Platform::Core::Ref<GameObject>& StageWorldStealthArea() {
    static Platform::Core::Ref<GameObject> area;
    return area;
}

GameObject* StageWorldObject(const std::string& name, const Vector3& position, Platform::Core::Transform* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    return go;
}

// A tower: the lock device with its twin, one terminal whose trigger box is its area, and two seats.
std::shared_ptr<GameObject> StageWorldTower() {
    const auto& layout = StageWorldLayout();
    auto root = GameObject::CreateTemplate("StageWorldTower");
    root->SetTag("Interactive");
    // The same address this builder is registered under in Register, so the object's template can
    // be found again through the registry.
    root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(StageWorldStage::TowerAddress);
    auto* device = root->AddComponent<Battle::LockDeviceBehaviour>();
    device->maxProgress = layout.towerMaxProgress;
    // The networked twin sits on the same object and is pointed at the device directly.
    root->AddComponent<Battle::NetworkLockDevice>()->lockDevice = device;
    auto* terminalObject = GameObject::Create("Terminal", root->transform());
    terminalObject->SetTag("Interactive");
    auto* terminal = terminalObject->AddComponent<Battle::LockDeviceTerminal>();
    terminal->lockDeviceBehaviour = device;
    terminal->interactPoint = terminalObject->transform();
    auto* area = terminalObject->AddComponent<Platform::Physics::BoxCollider>();
    area->SetSize(layout.terminalArea);
    // A trigger reports overlaps without blocking movement, so a character can walk into the
    // terminal's area.
    area->SetIsTrigger(true);
    terminal->interactableArea = area;
    for (int i = 0; i < 2; ++i) {
        auto* seat = GameObject::Create("Seat" + std::to_string(i), terminalObject->transform());
        // One seat on each side of the terminal along z: seat 0 at -1, seat 1 at +1.
        seat->transform()->SetPosition(Vector3(0, 0, i == 0 ? -1.0f : 1.0f));
        terminal->seats.push_back(seat->transform());
    }
    return root;
}

std::shared_ptr<GameObject> StageWorldItemBox() {
    auto root = GameObject::CreateTemplate("StageWorldItemBox");
    root->SetTag("Interactive");
    root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(StageWorldStage::ItemBoxAddress);
    auto* box = root->AddComponent<Battle::ItemBoxBehaviour>();
    auto* spawnAt = GameObject::Create("SpawnPosition", root->transform());
    spawnAt->transform()->SetPosition(Vector3(0, 0, 1));
    // The box refers to a child one unit in front of it on z, so the position belongs to the
    // template's own hierarchy.
    box->spawnPosition = spawnAt->transform();
    root->AddComponent<Battle::NetworkItemBox>()->itemBox = box;
    return root;
}

void BuildStageWorld() {
    const auto& layout = StageWorldLayout();
    // The box is 1 high and centred at y -0.5, so its top face lies at y 0 and layout positions
    // with y 0 are on the ground. It spans -200 to 200 in x and z.
    auto* floor = StageWorldObject("StageWorldFloor", {0, -0.5f, 0});
    floor->SetLayer(Platform::Core::LayerMask::Default);
    floor->AddComponent<Platform::Physics::BoxCollider>()->SetSize({400, 1, 400});

    auto* world = StageWorldObject("StageWorld", {});
    world->AddComponent<Battle::GameEnvironment>();
    StageWorldObject("KillerPoint", layout.killerPoint, world->transform())->AddComponent<Battle::SpawnPoint>()->targetRole =
        Battle::InGameCharacterRole::Killer;
    auto* groupObject = StageWorldObject("SurvivorGroup", layout.survivorGroup, world->transform());
    auto* group = groupObject->AddComponent<Battle::SpawnPointGroup>();
    group->targetRole = Battle::InGameCharacterRole::Survivor;
    // The group's list keeps the layout's order, so entry i of spawnPoints is survivorPoints[i].
    // An empty layout list leaves the group without points.
    for (std::size_t i = 0; i < layout.survivorPoints.size(); ++i)
        group->spawnPoints.emplace_back(
            StageWorldObject("SurvivorPoint" + std::to_string(i), layout.survivorPoints[i], groupObject->transform())->transform());
    StageWorldObject("TreasurePoint", layout.treasurePoint, world->transform())->AddComponent<Battle::TreasureSpawnPoint>();
    StageWorldObject("HeightLimit", {}, world->transform())->AddComponent<Battle::HeightLimit>()->height = layout.heightLimit;

    auto* territory = StageWorldObject("Territory", layout.territory, world->transform())->AddComponent<Battle::Territory>();
    territory->spawnCount = layout.territorySpawnCount;
    territory->initialWaitInSeconds = layout.territoryInitialWait;
    territory->respawnIntervalInSeconds = layout.territoryRespawnInterval;
    territory->mobMasterData = layout.territoryMob;

    // The area's volume is the box collider on its object.
    auto* stealth = StageWorldObject("StealthArea", layout.stealthArea, world->transform());
    auto* volume = stealth->AddComponent<Platform::Physics::BoxCollider>();
    volume->SetSize(layout.stealthAreaSize);
    volume->SetIsTrigger(true);
    stealth->AddComponent<Battle::StealthArea>();
    // Replaces the reference from an earlier build, so StealthAreaObject answers for the newest
    // stage.
    StageWorldStealthArea() = stealth;

    std::vector<Network::PlacedNetworkObjectTool::Info> placed;
    auto place = [&](const char* address, const Vector3& at) {
        Network::PlacedNetworkObjectTool::Info record;
        // Find answers the builder and the second call runs it, so each placement gets a template
        // object of its own: two towers in the layout run StageWorldTower twice. Both addresses
        // must therefore be registered before the scene is built.
        record.Template = Platform::Assets::TemplateRegistry::Find(address)();
        record.Position = at;
        record.Rotation = Platform::Math::Quaternion::identity();
        placed.push_back(std::move(record));
    };
    // Towers are recorded before item boxes: with two towers and one box, the box is the third
    // record.
    for (const auto& at : layout.towers) place(StageWorldStage::TowerAddress, at);
    for (const auto& at : layout.itemBoxes) place(StageWorldStage::ItemBoxAddress, at);
    // The records are moved into the component, so `placed` must not be used after this.
    GameObject::Create("PlacedNetworkObjectTool")->AddComponent<Network::PlacedNetworkObjectTool>()->SetPlacedObjects(std::move(placed));
}

}  // namespace

// Registers the stage with the default values of Layout.
void StageWorldStage::Register() { Register(Layout{}); }

void StageWorldStage::Register(Layout layout) {
    // Stored before anything is registered, so a builder cannot run with the previous layout.
    StageWorldLayout() = std::move(layout);
    Platform::Assets::TemplateRegistry::Register(TowerAddress, StageWorldTower);
    Platform::Assets::TemplateRegistry::Register(ItemBoxAddress, StageWorldItemBox);
    Platform::Scenes::SceneRegistry::Register(SceneAddress, BuildStageWorld);
}

// Undoes Register in reverse: the scene goes first, as its builder needs both templates. The
// statics live as long as the process, so the layout and the area reference are reset here to keep
// one test's stage out of the next.
void StageWorldStage::Unregister() {
    Platform::Scenes::SceneRegistry::Unregister(SceneAddress);
    Platform::Assets::TemplateRegistry::Unregister(ItemBoxAddress);
    Platform::Assets::TemplateRegistry::Unregister(TowerAddress);
    StageWorldLayout() = {};
    StageWorldStealthArea() = nullptr;
}

// Refers to the shared layout itself, so what the caller sees changes with the next Register or
// Unregister; copy it to keep the values.
const StageWorldStage::Layout& StageWorldStage::CurrentLayout() { return StageWorldLayout(); }

// Null after Unregister until the scene has been built again.
GameObject* StageWorldStage::StealthAreaObject() { return StageWorldStealthArea().get(); }

}  // namespace Orvik::Testing
