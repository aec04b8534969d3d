/*
 * Loads stage scenes by address through the scene manager and checks what ends up in the running
 * engine: marker objects and the paths between them, surface materials, colliders and the baked
 * navigation mesh. The fixture registers the stage scenes before a test body and unregisters them
 * after it; its helpers load a scene additively and then search the whole engine by marker kind or
 * tag. The parameterized tests run once for each of the three shipped addresses, while the later
 * ones pick their own scenes. Scene registration, kind builders and the resource root are reached
 * through static calls, so their order around a load matters, and a test that changes one of them
 * also has to change it back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <map>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBaker.h"
#include "tests/testing/NavMeshGridSearch.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/resources/Resources.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include <fstream>
#include "src/battle/character/PhysicsAttributeExtension.h"
#include "src/battle/character/SimplePhysicsAttribute.h"
#include "src/network/PlacedNetworkObjectTool.h"
#include "src/network/StageColliders.h"
#include "src/network/StageNavigation.h"
#include "src/network/StageObjectBuilders.h"
#include "src/network/StageObjectMarker.h"
#include "src/network/StageScenes.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Network::StageObjectMarker;
using Platform::Core::GameObject;

constexpr const char* kVillage = "Assets/Orvik/Scenes/Stages/AbandonedVillage";
constexpr const char* kVillageRain = "Assets/Orvik/Scenes/Stages/AbandonedVillage_Rain";
constexpr const char* kSchool = "Assets/Orvik/Scenes/Stages/OldSchool";

// Supplies the engine and the registered stage scenes to both the parameterized tests and the
// plain ones further down. The parameter is a scene address.
class StageSceneTest : public EngineFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The engine must be up before the scenes are registered; TearDown undoes the two steps in
    // reverse, so unregistering still happens while the base fixture is in place.
    void SetUp() override {
        EngineFixture::SetUp();
        Network::StageScenes::Register();
    }
    void TearDown() override {
        Network::StageScenes::Unregister();
        EngineFixture::TearDown();
    }
    // Waits for the load to finish and then runs one frame, so tests look at the stage after its
    // first frame rather than in the middle of loading. Additive mode keeps earlier scenes, so a
    // second Load in one test adds its objects to those of the first.
    Platform::Core::Scene* Load(const std::string& address) {
        auto op = Platform::Scenes::SceneManager::LoadSceneAsync(address, {Platform::Scenes::LoadSceneMode::Additive});
        auto* scene = Await(op->GetTask());
        RunFrames(1);
        return scene;
    }
    // Searches every object in the engine, not one scene: with two stages loaded the result mixes
    // both. Objects waiting to be destroyed are left out, because they stay in the engine's list
    // until the destruction is carried out.
    std::vector<StageObjectMarker*> Markers(const std::string& kind) const {
        std::vector<StageObjectMarker*> found;
        for (auto* go : engine->AllGameObjects())
            if (!go->IsDestroyRequested())
                if (auto* marker = go->GetComponent<StageObjectMarker>(); marker && marker->Kind() == kind) found.push_back(marker);
        return found;
    }
    std::vector<GameObject*> Tagged(const std::string& tag) const {
        std::vector<GameObject*> found;
        for (auto* go : engine->AllGameObjects())
            if (!go->IsDestroyRequested() && go->CompareTag(tag)) found.push_back(go);
        return found;
    }
};

TEST_P(StageSceneTest, TheShippedStageLoadsWithEveryKindOfObject) {
    // Stops before the load if SetUp's registration did not make this address known, which
    // separates a registration failure from a loading failure.
    ASSERT_TRUE(Network::StageScenes::IsStageScene(GetParam()));
    Load(GetParam());
    // Exact counts hold for all three stages, while the lower bounds leave room for stages to
    // differ: the village has four item boxes and meets the minimum of three.
    EXPECT_EQ(Markers("LockDevice").size(), 5u);
    EXPECT_EQ(Markers("LockDeviceTerminal").size(), 5u);
    EXPECT_GE(Markers("ItemBox").size(), 3u);
    EXPECT_EQ(Markers("Exit").size(), 1u);
    EXPECT_GE(Markers("Territory").size(), 2u);
    EXPECT_GE(Markers("StealthArea").size(), 1u);
    EXPECT_GE(Markers("TreasureSpawnPoint").size(), 1u);
    EXPECT_GE(Markers("PositionTarget").size(), 1u);
    EXPECT_EQ(Markers("HeightLimit").size(), 1u);
    EXPECT_EQ(Markers("StageIntroCinematics").size(), 1u);
    EXPECT_EQ(Tagged("Exit").size(), 1u);
    EXPECT_GE(Tagged("Harmful").size(), 1u);
    EXPECT_EQ(Tagged("OutOfPlayField").size(), 1u);

    // One killer point; every survivor group holds four survivor points.
    int killers = 0;
    // The comparison adds 1 for a killer point and 0 for any other, so survivor points may be
    // present without changing the count.
    for (auto* point : Markers("SpawnPoint")) killers += point->Fields().String("targetRole") == "Killer";
    EXPECT_EQ(killers, 1);
    auto groups = Markers("SpawnPointGroup");
    ASSERT_GE(groups.size(), 1u);
    for (auto* group : groups) {
        EXPECT_EQ(group->Fields().String("targetRole"), "Survivor");
        ASSERT_EQ(group->Fields().Strings("spawnPoints").size(), 4u);
        // The group stores paths, not pointers; they are resolved from the group's own marker, and
        // each must lead to a point that carries the survivor role itself.
        for (const auto& path : group->Fields().Strings("spawnPoints")) {
            auto* point = group->Resolve(path);
            ASSERT_NE(point, nullptr) << path;
            EXPECT_EQ(point->gameObject()->GetComponent<StageObjectMarker>()->Fields().String("targetRole"), "Survivor");
        }
    }
    // Each terminal reaches its tower, its area and its seats.
    for (auto* terminal : Markers("LockDeviceTerminal")) {
        // The field is a path resolved from the terminal. Checking the kind of what it reaches
        // catches a path that resolves but leads to the wrong object.
        auto* tower = terminal->Resolve(terminal->Fields().String("lockDevice"));
        ASSERT_NE(tower, nullptr);
        EXPECT_EQ(tower->gameObject()->GetComponent<StageObjectMarker>()->Kind(), "LockDevice");
        EXPECT_NE(terminal->Resolve(terminal->Fields().String("interactableArea")), nullptr);
        EXPECT_GE(terminal->Fields().Strings("seats").size(), 1u);
        for (const auto& seat : terminal->Fields().Strings("seats")) EXPECT_NE(terminal->Resolve(seat), nullptr) << seat;
    }
}

TEST_P(StageSceneTest, PlacedObjectsLeaveOnlyTheirRecordsWithTheirPaths) {
    Load(GetParam());
    auto tools = engine->AllGameObjects();
    std::vector<Network::PlacedNetworkObjectTool*> found;
    for (auto* go : tools)
        if (auto* tool = go->GetComponent<Network::PlacedNetworkObjectTool>()) found.push_back(tool);
    ASSERT_EQ(found.size(), 1u);
    const auto& records = found[0]->PlacedObjects();
    ASSERT_GE(records.size(), 1u);
    for (const auto& record : records) {
        // The reference reads as null once its object is destroyed, so the record outlives the
        // placeholder it was made from.
        EXPECT_EQ(record.Target.get(), nullptr) << "the placeholder is gone";
        ASSERT_NE(record.RelatedObject.get(), nullptr);
        EXPECT_EQ(record.RelatedObject.get()->GetComponent<StageObjectMarker>()->Kind(), "SplinePath");
    }
    EXPECT_TRUE(Markers("PlacedNetworkObject").empty());
}

TEST_P(StageSceneTest, SurfacesCarryTheirMaterialAndLayer) {
    Load(GetParam());
    auto* ground = GameObject::Find("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_NE(ground->GetComponent<Battle::SimplePhysicsAttribute>(), nullptr);
    // Water lies over a stone basin; what stands on the water reads as water.
    GameObject* water = nullptr;
    // Both name and layer must match, so an object merely named Water on another layer does not
    // count.
    for (auto* go : engine->AllGameObjects())
        if (go->name() == "Water" && go->layer() == Network::StageLayer("Water")) water = go;
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(Battle::PhysicsAttributeExtension::GetPhysicsAttributeType(water->transform(), {0.5f, 0.5f}), Battle::PhysicsAttributeType::Water);
    // The basin is a sibling of the water, hence the lookup through the common parent.
    auto* basin = water->transform()->parent()->Find("Basin");
    ASSERT_NE(basin, nullptr);
    EXPECT_EQ(Battle::PhysicsAttributeExtension::GetPhysicsAttributeType(basin, {0, 0}), Battle::PhysicsAttributeType::Stone);
    EXPECT_LT(basin->position().y, water->transform()->position().y);
}

TEST_P(StageSceneTest, ItsCollidersStandInTheCollisionWorld) {
    using Platform::Physics::Physics;
    using Platform::Physics::QueryTriggerInteraction;
    Load(GetParam());
    auto* ground = GameObject::Find("Ground")->GetComponent<Platform::Physics::Collider>();
    ASSERT_NE(ground, nullptr);
    EXPECT_GE(ground->bounds().size().x, 60.0f);
    EXPECT_GE(ground->bounds().size().z, 60.0f);

    // A ray down in the open lands on the ground, whose surface the hit names.
    Platform::Physics::RaycastHit hit;
    // The ray starts 10 above the ground and is 20 long, so it could reach y = -10; the expected
    // hit is halfway, at y = 0.
    ASSERT_TRUE(Physics::Raycast({0, 10, -18}, {0, -1, 0}, hit, 20.0f));
    EXPECT_EQ(hit.collider, ground);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);

    // The exit is a trigger tagged "Exit": rays skip it unless they ask for triggers.
    auto exits = Tagged("Exit");
    ASSERT_EQ(exits.size(), 1u);
    auto* exit = exits[0]->GetComponent<Platform::Physics::Collider>();
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->isTrigger());
    // Starting 5 above the centre with a length of 10, the ray ends 5 below it and so passes
    // through the trigger.
    const auto above = exit->bounds().center + Platform::Math::Vector3(0, 5, 0);
    ASSERT_TRUE(Physics::Raycast(above, {0, -1, 0}, hit, 10.0f, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider, exit);
    // The same ray must still hit something with triggers ignored, which shows that it carries on
    // to a solid collider within its length instead of just missing.
    ASSERT_TRUE(Physics::Raycast(above, {0, -1, 0}, hit, 10.0f, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_NE(hit.collider, exit);

    // Over the water, the water layer alone finds the surface; the default layer finds the stone beneath.
    GameObject* water = nullptr;
    for (auto* go : engine->AllGameObjects())
        if (go->name() == "Water") water = go;
    ASSERT_NE(water, nullptr);
    const auto overWater = water->transform()->position() + Platform::Math::Vector3(0, 3, 0);
    ASSERT_TRUE(Physics::Raycast(overWater, {0, -1, 0}, hit, 10.0f, Platform::Core::LayerMask::GetMask("Water")));
    EXPECT_EQ(Battle::PhysicsAttributeExtension::GetPhysicsAttributeType(hit.collider, hit.textureCoord), Battle::PhysicsAttributeType::Water);
    // Kept now because the next ray overwrites the shared hit.
    const float surface = hit.point.y;
    ASSERT_TRUE(Physics::Raycast(overWater, {0, -1, 0}, hit, 10.0f, Platform::Core::LayerMask::GetMask("Default")));
    EXPECT_EQ(Battle::PhysicsAttributeExtension::GetPhysicsAttributeType(hit.collider, hit.textureCoord), Battle::PhysicsAttributeType::Stone);
    EXPECT_LT(hit.point.y, surface);
}

TEST_P(StageSceneTest, ItsNavigationMeshIsBakedAtLoad) {
    Load(GetParam());
    auto navigation = engine->AllGameObjects();
    Network::StageNavigation* baker = nullptr;
    for (auto* go : navigation)
        if (auto* found = go->GetComponent<Network::StageNavigation>()) baker = found;
    ASSERT_NE(baker, nullptr);
    // Without this check an empty result list would pass the loop below without testing anything.
    ASSERT_FALSE(baker->Results().empty());
    for (const auto& result : baker->Results()) EXPECT_NE(result.data, nullptr) << result.error;
    // Every spawn point stands on the mesh, and the killer can walk to a survivor's point.
    Platform::Math::Vector3 killer;
    std::vector<Platform::Math::Vector3> survivors;
    for (auto* point : Markers("SpawnPoint")) {
        Platform::Navigation::NavMeshHit hit;
        // Allows up to 1 unit between the point and the mesh.
        EXPECT_TRUE(Platform::Navigation::NavMesh::SamplePosition(point->transform()->position(), hit, 1.0f, Platform::Navigation::NavMesh::AllAreas))
            << point->gameObject()->name();
        (point->Fields().String("targetRole") == "Killer" ? killer : survivors.emplace_back()) = point->transform()->position();
    }
    ASSERT_FALSE(survivors.empty());
    Platform::Navigation::NavMeshPath path;
    ASSERT_TRUE(Platform::Navigation::NavMesh::CalculatePath(killer, survivors.front(), Platform::Navigation::NavMesh::AllAreas, path));
    // A true return is not taken as proof of arrival; the status must also say that the path is
    // complete.
    EXPECT_EQ(path.status(), Platform::Navigation::NavMeshPathStatus::PathComplete);
    // The way the query answers is about as short as a search over a fine grid of the same mesh.
    const Orvik::Testing::NavMeshGridSearch grid(-40, -40, 80, 80);
    const float gridLength = grid.ShortestPath(killer, survivors.front());
    // An infinite length would make the tolerance below infinite too, and the comparison would
    // then pass for any finite path.
    ASSERT_TRUE(std::isfinite(gridLength));
    // The tolerance is a tenth of the grid's length: for a grid route of 50, a path from 45 to 55
    // passes.
    EXPECT_NEAR(path.Length(), gridLength, 0.1f * gridLength);
}

// GoogleTest needs unique test names without slashes, so the raw address cannot serve. The names
// are made before any fixture's SetUp runs.
INSTANTIATE_TEST_SUITE_P(Shipped, StageSceneTest, ::testing::Values(kVillage, kVillageRain, kSchool), [](const auto& info) {
    return Platform::Scenes::SceneRegistry::NameOf(info.param);
});

using StageSceneVariantTest = StageSceneTest;

// The alias gives these TEST_F cases a suite name apart from the parameterized ones. They have no
// parameter, so they must not call GetParam.
TEST_F(StageSceneVariantTest, TheRainVariantIsTheSameLayoutWithRain) {
    Load(kVillage);
    auto dry = engine->AllGameObjects().size();
    EXPECT_TRUE(Markers("Weather").empty());
    Load(kVillageRain);
    auto weather = Markers("Weather");
    ASSERT_EQ(weather.size(), 1u);
    EXPECT_EQ(weather[0]->Fields().String("type"), "Rain");
    // Both scenes are loaded side by side now: the rain scene holds the dry layout plus its rain root and object.
    EXPECT_EQ(engine->AllGameObjects().size(), 2 * dry + 2);
}

TEST_F(StageSceneVariantTest, AKindBuilderRunsOncePerMarkerWithEveryPathResolvable) {
    std::vector<std::string> built;
    int unresolved = 0;
    // Registered before the load, because builders run during it. The lambda captures locals by
    // reference, so it must be unregistered before this test returns.
    Network::StageObjectBuilders::Register("ItemBox", [&](StageObjectMarker& marker) {
        built.push_back(marker.gameObject()->name());
        // A sealed box names a tower built elsewhere in the stage.
        for (const char* field : {"spawnPosition", "lockDevice"}) {
            const auto& path = marker.Fields().String(field);
            // An empty path means that the box does not use the field; only a path that is given
            // and leads nowhere counts.
            if (!path.empty() && !marker.Resolve(path)) ++unresolved;
        }
        marker.gameObject()->AddComponent<Battle::SimplePhysicsAttribute>()->type = Battle::PhysicsAttributeType::Iron;
    });
    Load(kVillage);
    Network::StageObjectBuilders::Unregister("ItemBox");
    // Comparing the whole list checks order as well as number: a second run for one box would show
    // up as an extra name.
    EXPECT_EQ(built, (std::vector<std::string>{"ItemBox1", "ItemBox2", "ItemBox3", "ItemBox4"}));
    EXPECT_EQ(unresolved, 0);
    EXPECT_EQ(Markers("ItemBox").size(), 4u) << "the marker stays beside what the builder added";
}

TEST_F(StageSceneVariantTest, ADamagedStageFileFailsTheSceneLoadAndLeavesNothing) {
    TempDir root;
    std::filesystem::create_directories(std::filesystem::path(root.path()) / "Stages");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before anything reads it.
    std::ofstream(std::filesystem::path(root.path()) / "Stages/StageScenes.json")
        << R"({"$type": "StageSceneIndex", "scenes": [{"address": "Test/Broken", "assets": ["Broken.json"]}]})";
    // The JSON is well formed and the kind is the part the expected message names, so the failure
    // comes from checking the content, not from parsing.
    std::ofstream(std::filesystem::path(root.path()) / "Stages/Broken.json")
        << R"({"$type": "StageAsset", "name": "Broken", "objects": [{"name": "X", "kind": "Volcano"}]})";
    Platform::Resources::Resources::SetRoot(root.path());
    // SetUp registered the scenes under the earlier root; registering again after the switch makes
    // the test's own index count.
    Network::StageScenes::Register();
    auto before = engine->AllGameObjects().size();
    auto op = Platform::Scenes::SceneManager::LoadSceneAsync("Test/Broken", {Platform::Scenes::LoadSceneMode::Additive});
    auto failure = Failure(op->GetTask());
    // Done before the first ASSERT, whose early return on failure would skip it and leave the root
    // on the temporary directory.
    Platform::Resources::Resources::SetRoot("");
    ASSERT_TRUE(failure);
    try {
        // Rethrowing is how the stored exception's type is checked: one of another type is not
        // caught here and fails the test.
        std::rethrow_exception(failure);
    } catch (const Network::StageAssetException& e) {
        EXPECT_NE(std::string(e.what()).find("unknown kind \"Volcano\""), std::string::npos) << e.what();
    }
    // Gives requested destructions a frame to take effect, since the raw object count below also
    // includes objects still waiting to go.
    RunFrames(1);
    EXPECT_EQ(engine->AllGameObjects().size(), before);
}

}  // namespace
}  // namespace Orvik::Testing
