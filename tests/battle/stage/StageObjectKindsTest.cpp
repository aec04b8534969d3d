/*
 * Builds stages with the battle's world builders and checks the objects that come out of their
 * markers. The shipped stages are loaded as scenes and compared with a table of expected counts,
 * names and values; small stages written in the test cover records that do not resolve. Other
 * tests follow behaviour after the build: a seal that opens with its tower, colliders that leave a
 * list, and a rock that does harm only while rolling. Scene tests go through LoadAndBuild, which
 * waits until the environment has finished building, because the components are complete only
 * after that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/scenes/SceneManager.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ExitBehaviour.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/Harmful.h"
#include "src/battle/world/Highlightable.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/battle/world/NetworkItemBox.h"
#include "src/battle/world/NetworkLockDevice.h"
#include "src/battle/world/NetworkPickable.h"
#include "src/battle/world/PositionTarget.h"
#include "src/battle/world/RockBehaviour.h"
#include "src/battle/world/SplinePath.h"
#include "src/battle/world/StageWorldBuilders.h"
#include "src/battle/world/Territory.h"
#include "src/masterdata/AbstractInGameItemMasterData.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/MobMasterData.h"
#include "src/network/StageAsset.h"
#include "src/network/StageSceneBuilder.h"
#include "src/network/StageScenes.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;

// The id expected of the mob record on every territory of both shipped stages.
constexpr const char* kStageObjectsWanderer = "c2d1f19e-0489-48fe-8d40-17aa8f97dde6";

// The shipped stages built with the battle's builders, their records read from the shipped files.
class StageObjectKindsTest : public EngineFixture {
protected:
    // The file root, the builders and the scene registrations are all process-wide. They are in
    // place before any scene is loaded, and TearDown takes them back before the engine goes.
    void SetUp() override {
        EngineFixture::SetUp();
        MasterData::MasterDataAssetSource::UseFilesUnder(ORVIK_SOURCE_DIR "/assets");
        Battle::StageWorldBuilders::Install();
        Network::StageScenes::Register();
    }
    void TearDown() override {
        Network::StageScenes::Unregister();
        Battle::StageWorldBuilders::Uninstall();
        MasterData::MasterDataAssetSource::UseFilesUnder("");
        EngineFixture::TearDown();
    }
    // Loads the scene beside whatever is already loaded, gives it one frame, then waits for the
    // environment's own build. The result is null when no environment came up, so callers that use
    // it have to check first.
    Battle::GameEnvironment* LoadAndBuild(const std::string& address) {
        auto op = Platform::Scenes::SceneManager::LoadSceneAsync(address, {Platform::Scenes::LoadSceneMode::Additive});
        Await(op->GetTask());
        RunFrames(1);
        auto* environment = Battle::GameEnvironment::Instance();
        // The build is awaited with a larger limit than the default because it also resolves the
        // stage's records.
        if (environment) Await(environment->Build(), 600);
        return environment;
    }
    template <class T>
    static std::vector<T*> AllOf() {
        // Collects at most one component per object, in the order in which the engine lists its
        // objects. The comparison of sealed boxes below relies on that order.
        std::vector<T*> found;
        for (auto* object : Platform::Core::Engine::Require().AllGameObjects())
            if (auto* component = object->GetComponent<T>()) found.push_back(component);
        return found;
    }
};

// What one shipped stage must contain. The name lists are compared as whole vectors, so their
// order counts as well as their content.
struct StageObjectsCase {
    const char* scene;
    std::size_t towers;
    std::size_t boxes;
    // Holds only the boxes that are sealed, so it may be shorter than the number of boxes or
    // empty.
    std::vector<std::string> sealedBoxes;  // by the tower that seals each
    std::vector<std::string> places;
    const char* hazard;
    int damage;
    float cooldown;
    std::size_t territories;
};

// These values mirror the shipped stage files, so a change to a stage's towers, boxes, places,
// hazard or territories has to be repeated here. In the first row four boxes are expected and one
// of them is sealed, by Tower2; in the second none of the three is.
const StageObjectsCase kStageObjectsCases[] = {
    {"Assets/Orvik/Scenes/Stages/AbandonedVillage", 5, 4, {"Tower2"}, {"Center", "North", "South", "Pond", "VillageExit", "VillageItemBox3Approach", "VillageItemBox3", "VillageTower3Approach", "VillageTower3", "VillageItemBox1Approach", "VillageItemBox1", "VillageTower1Approach", "VillageTower1", "VillageTower2Approach", "VillageTower2", "VillageItemBox4Approach", "VillageItemBox4", "VillageTower4Approach", "VillageTower4", "VillageItemBox2Approach", "VillageItemBox2", "VillageTower5Approach", "VillageTower5"}, "Bonfire", 2, 1.0f, 3},
    {"Assets/Orvik/Scenes/Stages/OldSchool", 5, 3, {}, {"Yard", "Gym", "Gate", "SchoolExit", "SchoolTower5Approach", "SchoolTower5", "SchoolItemBox2Approach", "SchoolItemBox2", "SchoolTower4Approach", "SchoolTower4", "SchoolTower3Approach", "SchoolTower3", "SchoolItemBox3Approach", "SchoolItemBox3", "SchoolTower1Approach", "SchoolTower1", "SchoolItemBox1Approach", "SchoolItemBox1", "SchoolTower2Approach", "SchoolTower2"}, "BrokenWires", 1, 0.5f, 2},
};

TEST_F(StageObjectKindsTest, EveryShippedMarkerGetsItsComponents) {
    for (const auto& c : kStageObjectsCases) {
        // Adds the scene's name to each failure below, since both stages run through the same
        // checks.
        SCOPED_TRACE(c.scene);
        auto* environment = LoadAndBuild(c.scene);
        ASSERT_NE(environment, nullptr);

        // Towers: replicated, found by the game server through their twins; each with one terminal
        // the survivors' sensor can offer.
        auto devices = AllOf<Battle::NetworkLockDevice>();
        // The counts are asserted before the loops. A stage that produced no towers would
        // otherwise pass every check inside an empty loop.
        ASSERT_EQ(devices.size(), c.towers);
        for (auto* device : devices) {
            // The networked component and the lock device are two separate components, and this
            // link from one to the other has to be set during the build.
            ASSERT_NE(device->LockDevice(), nullptr);
            EXPECT_NE(device->gameObject()->GetComponent<Platform::Realtime::NetworkObject>(), nullptr);
            EXPECT_FLOAT_EQ(device->LockDevice()->MaxProgress(), 10.0f);
            EXPECT_NE(device->LockDevice()->trackable, nullptr);
        }
        auto terminals = environment->Terminals();
        ASSERT_EQ(terminals.size(), c.towers);
        for (auto* terminal : terminals) {
            SCOPED_TRACE(terminal->transform()->parent()->gameObject()->name());
            ASSERT_NE(terminal->LockDevice(), nullptr);
            // The terminal sits on a child object, directly below its tower. The trace above reads
            // the tower's name through that parent.
            EXPECT_EQ(terminal->LockDevice()->transform(), terminal->transform()->parent());
            EXPECT_EQ(terminal->ObjectRoot(), terminal->LockDevice()->gameObject());
            EXPECT_EQ(terminal->seats.size(), 3u);
            ASSERT_NE(terminal->interactableArea, nullptr);
            // The area must be a trigger so that it detects a character without blocking its way.
            EXPECT_TRUE(terminal->interactableArea->isTrigger());
            EXPECT_NE(terminal->GetPivotTransform(), terminal->transform()) << "its interact point";
            EXPECT_TRUE(terminal->gameObject()->CompareTag("Interactive"));
            EXPECT_NE(terminal->gameObject()->GetComponent<Platform::Physics::Collider>(), nullptr);
        }

        // Item boxes: replicated, their items resolved, sealed where the stage says.
        auto boxes = AllOf<Battle::ItemBoxBehaviour>();
        ASSERT_EQ(boxes.size(), c.boxes);
        std::vector<std::string> sealedBy;
        for (auto* box : boxes) {
            SCOPED_TRACE(box->gameObject()->name());
            EXPECT_NE(box->gameObject()->GetComponent<Battle::NetworkItemBox>(), nullptr);
            EXPECT_NE(box->gameObject()->GetComponent<Platform::Realtime::NetworkObject>(), nullptr);
            EXPECT_TRUE(box->gameObject()->CompareTag("Interactive"));
            // The address is printed on failure because it tells which record was not found.
            ASSERT_TRUE(box->ItemMaster()) << box->itemMasterAddress;
            EXPECT_EQ(box->UseCount(), 1);
            ASSERT_NE(box->SpawnPosition(), nullptr);
            EXPECT_EQ(box->lids.size(), 1u);
            // Only boxes with a tower add a name, so an unsealed box leaves no gap in the list
            // that is compared below.
            if (box->lockDevice) sealedBy.push_back(box->lockDevice->gameObject()->name());
            // Right after the build a box is sealed exactly when it is linked to a tower.
            EXPECT_EQ(box->IsSealed(), box->lockDevice != nullptr);
        }
        EXPECT_EQ(sealedBy, c.sealedBoxes);

        // The exit, the hazard, the places the brains walk to.
        auto exits = AllOf<Battle::ExitBehaviour>();
        ASSERT_EQ(exits.size(), 1u);
        // The exit has to start closed on every stage.
        EXPECT_FALSE(exits[0]->IsOpen());
        auto* hazard = GameObject::Find(c.hazard);
        ASSERT_NE(hazard, nullptr);
        auto* harmful = hazard->GetComponent<Battle::Harmful>();
        ASSERT_NE(harmful, nullptr);
        EXPECT_TRUE(hazard->CompareTag("Harmful"));
        EXPECT_EQ(harmful->damage, c.damage);
        EXPECT_FLOAT_EQ(harmful->cooldownTime, c.cooldown);
        EXPECT_TRUE(harmful->canHarm);
        // The ids are gathered in the environment's own order and compared with the table, so a
        // missing, extra or moved place fails here.
        std::vector<std::string> places;
        for (auto* place : environment->PositionTargets()) places.push_back(place->Id());
        EXPECT_EQ(places, c.places);

        // Territories: the record every peer loads by id.
        auto territories = environment->Territories();
        ASSERT_EQ(territories.size(), c.territories);
        for (auto* territory : territories) {
            ASSERT_TRUE(territory->mobMasterData) << territory->gameObject()->name();
            EXPECT_EQ(territory->mobMasterData->Id(), kStageObjectsWanderer);
        }
        // Compares the first and the last territory, which must refer to the same record and not
        // to two equal copies.
        EXPECT_EQ(territories.front()->mobMasterData, territories.back()->mobMasterData) << "one record, read once";

        // The next stage is loaded in the same test. If this one stayed, its towers and boxes
        // would be counted again and Instance might still give the old environment.
        Await(Platform::Scenes::SceneManager::UnloadSceneAsync(environment->gameObject()->scene()));
        RunFrames(2);
    }
}

// The stage's own sequencing: the box sealed to a tower opens its seal once that tower is unlocked.
TEST_F(StageObjectKindsTest, TheSealedBoxOpensItsSealWhenItsTowerUnlocks) {
    LoadAndBuild("Assets/Orvik/Scenes/Stages/AbandonedVillage");
    auto* box = GameObject::Find("ItemBox4")->GetComponent<Battle::ItemBoxBehaviour>();
    ASSERT_NE(box, nullptr);
    // The starting point has to be a sealed box, or the checks that follow would prove nothing.
    ASSERT_TRUE(box->IsSealed());
    auto* survivor = GameObject::Create("Survivor")->AddComponent<Battle::CharacterBehaviour>();
    survivor->CharacterRole = Battle::InGameCharacterRole::Survivor;
    // While the seal holds, even a survivor cannot use the box.
    EXPECT_FALSE(box->CanInteract(survivor));
    // Tower1 is not the tower that seals this box. The frames after it give a wrong reaction time
    // to show.
    GameObject::Find("Tower1")->GetComponent<Battle::LockDeviceBehaviour>()->Unlock();
    RunFrames(3);
    EXPECT_TRUE(box->IsSealed()) << "another tower";
    // Unlocks the sealing tower through the box's own link, so the test does not depend on its
    // name. The seal follows some frames later, which is why the next line waits.
    box->lockDevice->Unlock();
    EXPECT_TRUE(RunUntil([&] { return !box->IsSealed(); }, 60));
    EXPECT_TRUE(box->CanInteract(survivor));
}

// A record that does not resolve fails the world's build, naming the marker and the address; the
// stage is left for its loader to fail.
TEST_F(StageObjectKindsTest, ARecordThatDoesNotResolveFailsTheBuildNamingItsAddress) {
    // One marker with a bad address, and the text that the error has to contain.
    struct Case {
        const char* kind;
        const char* fields;
        const char* named;
    };
    const Case cases[] = {
        {"Territory", R"({"mobMasterData": "MasterData/Mob/Nobody.asset"})", "MasterData/Mob/Nobody.asset"},
        // An address of another kind's record is not in the mobs' index.
        {"Territory", R"({"mobMasterData": "MasterData/Item/Elixir.asset"})", "MasterData/Item/Elixir.asset"},
        {"ItemBox", R"({"itemMaster": "MasterData/Item/Nothing.asset"})", "MasterData/Item/Nothing.asset"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        // Puts together a stage with a single object called Marked. The kind and fields are
        // inserted as raw JSON, so the table entries must be valid JSON themselves.
        const std::string text = std::string(R"({"$type": "StageAsset", "name": "Broken", "objects": [{"name": "Marked", "kind": ")") +
                                 c.kind + R"(", "fields": )" + c.fields + "}]}";
        auto* root = Network::StageSceneBuilder::Build(Network::StageAsset::Parse(text, "broken.json"));
        // The small stage brings no environment of its own, so one is created beside it to run the
        // build.
        auto* environment = GameObject::Create("GameEnvironment")->AddComponent<Battle::GameEnvironment>();
        RunFrames(1);
        // Stays empty if the build does not throw. Both searches below then fail, so a build that
        // wrongly succeeds is caught as well.
        std::string failure;
        try {
            Await(environment->Build(), 600);
        } catch (const std::exception& e) {
            failure = e.what();
        }
        EXPECT_NE(failure.find(c.named), std::string::npos) << failure;
        EXPECT_NE(failure.find("Marked"), std::string::npos) << failure;
        // Both objects go before the next case, or its build could meet this case's broken marker
        // and report the wrong address.
        Platform::Core::Object::Destroy(root);
        Platform::Core::Object::Destroy(environment->gameObject());
        RunFrames(1);
    }
}

// The killer's sensor walks the highlightables' colliders: one that goes before its owner (a rock
// whose peer leaves, a stage unloading) drops out of the list instead of staying behind.
TEST_F(StageObjectKindsTest, AHighlightablesColliderThatGoesFirstLeavesTheList) {
    auto* environment = GameObject::Create("GameEnvironment")->AddComponent<Battle::GameEnvironment>();
    auto* object = GameObject::Create("Lit");
    auto* collider = object->AddComponent<Platform::Physics::SphereCollider>();
    object->AddComponent<Battle::Highlightable>();
    RunFrames(1);
    // Makes sure the collider was listed in the first place; an empty list at the end would
    // otherwise mean nothing.
    ASSERT_EQ(environment->HighlightableColliders(), std::vector<Platform::Physics::Collider*>{collider});
    // Only the collider component is destroyed. Its object and the highlightable on it live on
    // until the second Destroy, which then has to empty the list of highlightables too.
    Platform::Core::Object::Destroy(collider);
    RunFrames(1);
    EXPECT_TRUE(environment->HighlightableColliders().empty());
    Platform::Core::Object::Destroy(object);
    RunFrames(1);
    EXPECT_TRUE(environment->Highlightables().empty());
}

// The shipped templates: a pickable survivors can reach through a collider, and a rock the killer
// side can push, which hurts only while it rolls.
TEST_F(StageObjectKindsTest, TheShippedPickableAndRockTemplatesCarryTheirCollidersTagsAndHarm) {
    // Registration puts the templates under their addresses for the whole process, so both are
    // taken out again at the end of the test.
    Battle::NetworkPickable::RegisterTemplate();
    Battle::RockBehaviour::RegisterTemplate();
    // Find returns a function that makes the template, and the second pair of parentheses calls
    // it. The pickable is only inspected, so the template is enough.
    auto pickable = Platform::Assets::TemplateRegistry::Find(Battle::NetworkPickable::TemplateAddress)();
    auto* reach = pickable->GetComponent<Platform::Physics::Collider>();
    ASSERT_NE(reach, nullptr);
    EXPECT_TRUE(reach->isTrigger());

    auto rockTemplate = Platform::Assets::TemplateRegistry::Find(Battle::RockBehaviour::TemplateAddress)();
    // The rock has to roll later in the test, so a live copy is made from the template.
    auto* placed = Platform::Core::Instantiate(rockTemplate.get());
    auto* rock = placed->GetComponent<Battle::RockBehaviour>();
    ASSERT_NE(rock, nullptr);
    EXPECT_TRUE(placed->CompareTag("Interactive"));
    ASSERT_NE(rock->sphereCollider, nullptr);
    EXPECT_EQ(rock->sphereCollider->gameObject(), placed);
    // The rock's own collider is solid so that it can be bumped into, while the harmful part
    // further down is a trigger that only detects.
    EXPECT_FALSE(rock->sphereCollider->isTrigger());
    ASSERT_NE(rock->harmful, nullptr);
    EXPECT_TRUE(rock->harmful->gameObject()->CompareTag("Harmful"));
    EXPECT_TRUE(rock->harmful->gameObject()->GetComponent<Platform::Physics::Collider>()->isTrigger());
    const int stageLayer = Platform::Core::LayerMask::NameToLayer("Default");
    EXPECT_NE(placed->layer(), stageLayer) << "off the layer rolls are pushed out of";
    EXPECT_NE(rock->harmful->gameObject()->layer(), stageLayer);
    EXPECT_TRUE(rock->IsPsychokinesisObject());
    auto* killer = GameObject::Create("Killer")->AddComponent<Battle::CharacterBehaviour>();
    killer->CharacterRole = Battle::InGameCharacterRole::Killer;
    EXPECT_TRUE(rock->CanInteract(killer));

    auto* path = GameObject::Create("Path")->AddComponent<Battle::SplinePath>();
    // Four points in a straight line along x, 4 apart, ending at x = 12.
    path->points = {{0, 1, 0}, {4, 1, 0}, {8, 1, 0}, {12, 1, 0}};
    RunFrames(10);  // past the looks' debounce, which drops a change within the first frames
    rock->SetPath(path);
    // Having a path is not enough to hurt; the harm has to wait for TurnOn.
    EXPECT_FALSE(rock->harmful->canHarm) << "harmless at rest";
    rock->TurnOn();
    RunFrames(5);
    EXPECT_TRUE(rock->harmful->canHarm) << "hurts while rolling";
    // The end of the roll is found by waiting, since its length in frames depends on the rock's
    // speed.
    EXPECT_TRUE(RunUntil([&] { return !rock->harmful->canHarm; }, 600)) << "harmless once the roll ends";
    // Past x = 4 the rock has left the first stretch of the path, so it moved and did not merely
    // switch its harm on and off.
    EXPECT_GT(placed->transform()->position().x, 4.0f) << "it rolled along its path";
    Battle::RockBehaviour::UnregisterTemplate();
    Battle::NetworkPickable::UnregisterTemplate();
}

}  // namespace
}  // namespace Orvik::Testing
