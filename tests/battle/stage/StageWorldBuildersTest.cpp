/*
 * Loads a stage by address, or builds one from JSON or in code, and checks the battle components
 * and world queries that come out of it. The fixture installs the stage builders and registers the
 * stage scenes before each test, so a load turns authored markers into components on scene
 * objects. GameEnvironment gathers those when it is built. Builders, scene registration and master
 * data root are set through static calls, so TearDown undoes them for the tests that follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/SphereCollider.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "platform/core/Transform.h"
#include "platform/scenes/SceneManager.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/CharacterWatcher.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/RockBehaviour.h"
#include "src/battle/world/SpawnPoint.h"
#include "src/battle/world/SpawnPointGroup.h"
#include "src/battle/world/SplinePath.h"
#include "src/battle/world/StealthArea.h"
#include "src/battle/world/StageWorldBuilders.h"
#include "src/battle/world/Territory.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/network/StageAsset.h"
#include "src/network/StageSceneBuilder.h"
#include "src/network/StageScenes.h"
#include "tests/battle/stage/StageTestStage.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::InGameCharacterRole;
using Platform::Math::Vector3;

// Tests below hold exact counts, positions and object names from this stage, so a change to its
// data needs the same change here.
constexpr const char* kStageWorldVillage = "Assets/Orvik/Scenes/Stages/AbandonedVillage";

class StageWorldBuildersTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The world's build reads the records its territories and boxes name.
        MasterData::MasterDataAssetSource::UseFilesUnder(ORVIK_SOURCE_DIR "/assets");
        // Without the builders a loaded stage yields plain objects and no environment, as a test
        // below shows by removing them.
        Battle::StageWorldBuilders::Install();
        Network::StageScenes::Register();
    }
    // Undoes SetUp in reverse, with the engine last. Uninstall must bear being called twice, since
    // one test has already called it by the time this runs.
    void TearDown() override {
        Network::StageScenes::Unregister();
        Battle::StageWorldBuilders::Uninstall();
        MasterData::MasterDataAssetSource::UseFilesUnder("");
        EngineFixture::TearDown();
    }
    // Waits for the load to finish and then runs one frame, so callers get a scene that has lived
    // through a frame. A caller that needs the environment's collected markers still has to await
    // its Build.
    Platform::Core::Scene* Load(const std::string& address) {
        auto op = Platform::Scenes::SceneManager::LoadSceneAsync(address, {Platform::Scenes::LoadSceneMode::Additive});
        auto* scene = Await(op->GetTask());
        RunFrames(1);
        return scene;
    }
    // Null stands for a missing object as well as for an object without the component, so callers
    // assert on the result before using it.
    static Battle::SplinePath* Path(const std::string& name) {
        auto* go = Platform::Core::GameObject::Find(name);
        return go ? go->GetComponent<Battle::SplinePath>() : nullptr;
    }
};

TEST_F(StageWorldBuildersTest, AShippedStageGivesItsEnvironmentEverythingTheMatchReads) {
    auto* scene = Load(kStageWorldVillage);
    auto* environment = Battle::GameEnvironment::Instance();
    ASSERT_NE(environment, nullptr);
    EXPECT_EQ(environment->gameObject()->scene(), scene);
    Await(environment->Build());

    auto groups = environment->SpawnPointGroups();
    ASSERT_EQ(groups.size(), 2u);
    for (auto* group : groups) {
        EXPECT_EQ(group->TargetRole(), InGameCharacterRole::Survivor);
        ASSERT_EQ(group->spawnPoints.size(), 4u);
        // The index wraps round the group: with four points, index 4 is 4 - 4 = 0, the first point
        // again.
        EXPECT_EQ(environment->SpawnPoint(InGameCharacterRole::Survivor, group, 4), group->spawnPoints[0].get());
    }
    // With a null group the role decides: the same index 0 gives the survivor point at z -20 and
    // the killer point at z 25.
    EXPECT_EQ(environment->SpawnPoint(InGameCharacterRole::Survivor, nullptr, 0)->position(), Vector3(0, 0, -20));
    EXPECT_EQ(environment->SpawnPoint(InGameCharacterRole::Killer, nullptr, 0)->position(), Vector3(0, 0, 25));

    auto territories = environment->Territories();
    ASSERT_EQ(territories.size(), 3u);
    EXPECT_EQ(territories[0]->spawnCount, 3);
    EXPECT_FLOAT_EQ(territories[0]->respawnIntervalInSeconds, 30.0f);
    EXPECT_EQ(territories[0]->mobMasterDataAddress, "MasterData/Mob/Wanderer.asset");
    EXPECT_FLOAT_EQ(territories[1]->initialWaitInSeconds, 10.0f);
    EXPECT_EQ(environment->DevineBeastTerritories(), std::vector<Battle::Territory*>{territories[2]});
    EXPECT_EQ(environment->TreasureSpawnPoint().size(), 3u);
    EXPECT_FLOAT_EQ(environment->HeightLimit(), 30.0f);

    auto* path = Path("RockPath1");
    ASSERT_NE(path, nullptr);
    ASSERT_EQ(path->points.size(), 4u);
    EXPECT_FALSE(path->closed);
    EXPECT_EQ(path->Start(), Vector3(-20, 4, 35));

    // The stage's world can show the spectator view.
    auto* watching = Platform::Core::GameObject::Create("Watching")->AddComponent<Battle::CharacterBehaviour>();
    environment->Register(watching);
    watching->StartWatcher();
    RunFrames(3);
    EXPECT_TRUE(environment->IsCharacterWatcherActive());
    ASSERT_NE(environment->CharacterWatcher(), nullptr);
    EXPECT_EQ(environment->CharacterWatcher()->Watching(), watching);
}

// The stage's grass is a stealth area whose boxes are the colliders of its children.
TEST_F(StageWorldBuildersTest, AShippedStealthAreaTakesInACharacterStandingInItsGrass) {
    Load(kStageWorldVillage);
    auto* grass = Platform::Core::GameObject::Find("TallGrassNorth");
    ASSERT_NE(grass, nullptr);
    auto* area = grass->GetComponent<Battle::StealthArea>();
    ASSERT_NE(area, nullptr);
    auto* survivor = Platform::Core::GameObject::Create("Survivor")->AddComponent<Battle::CharacterBehaviour>();
    survivor->transform()->SetPosition({-8, 0, 32});  // in the second box only
    // The hit sphere hangs on a child one unit up, so its centre is at (-8, 1, 32) and it spans y
    // 0.7 to 1.3. The area still reports the parent character, not the child that carries the
    // collider.
    auto* hit = Platform::Core::GameObject::Create("Hit", survivor->transform());
    hit->transform()->SetLocalPosition({0, 1, 0});
    hit->SetLayer(Platform::Core::LayerMask::CharacterHit);
    hit->AddComponent<Platform::Physics::SphereCollider>()->SetRadius(0.3f);
    RunFrames(3);
    EXPECT_EQ(area->EnteredCharacters(), std::vector<Battle::CharacterBehaviour*>{survivor});
    EXPECT_TRUE(survivor->IsInStealthArea());
}

TEST_F(StageWorldBuildersTest, WithoutTheInstallAStageStaysMarkersWithoutAnEnvironment) {
    Battle::StageWorldBuilders::Uninstall();
    Load(kStageWorldVillage);
    EXPECT_EQ(Battle::GameEnvironment::Instance(), nullptr);
    auto* group = Platform::Core::GameObject::Find("SurvivorGroupSouth");
    ASSERT_NE(group, nullptr);
    // The object itself is still created and can be found by name; what is lacking is the battle
    // component.
    EXPECT_EQ(group->GetComponent<Battle::SpawnPointGroup>(), nullptr);
}

TEST_F(StageWorldBuildersTest, MarkerDefaultsAndPathsOfAnAuthoredAsset) {
    // Child positions are relative to the parent: A ends at x 5 + 1 = 6 and B at 5 + 2 = 7. The
    // group names its points by path from the root object. A spline's points are one flat list
    // read in threes, so nine numbers make three points.
    const auto asset = Network::StageAsset::Parse(R"({"$type": "StageAsset", "name": "Tiny", "objects": [
        {"name": "Loose", "kind": "SpawnPoint"},
        {"name": "Group", "kind": "SpawnPointGroup", "position": [5, 0, 0],
         "fields": {"spawnPoints": ["Group/A", "Group/B"]},
         "children": [{"name": "A", "position": [1, 0, 0]}, {"name": "B", "position": [2, 0, 0]}]},
        {"name": "Ring", "kind": "SplinePath", "position": [0, 2, 0], "fields": {"points": [0, 0, 0, 1, 0, 0, 1, 0, 1], "closed": true}},
        {"name": "Wild", "kind": "Territory", "fields": {"mobMasterData": "MasterData/Mob/Wanderer.asset"}}]})",
                                                  "tiny.json");
    Network::StageSceneBuilder::Build(asset);
    auto* loose = Platform::Core::GameObject::Find("Loose")->GetComponent<Battle::SpawnPoint>();
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->TargetRole(), InGameCharacterRole::Killer) << "a point without a role is the killer's";
    auto* group = Platform::Core::GameObject::Find("Group")->GetComponent<Battle::SpawnPointGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->TargetRole(), InGameCharacterRole::Survivor);
    // Index 1 is B at x 7; index 2 is past the two points and wraps to A at x 6.
    EXPECT_EQ(group->GetSpawnPoint(1)->position(), Vector3(7, 0, 0));
    EXPECT_EQ(group->GetSpawnPoint(2)->position(), Vector3(6, 0, 0));
    auto* ring = Path("Ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->closed);
    // Point 2 is (1, 0, 1) in the path's own space; the object's offset (0, 2, 0) lifts it to (1,
    // 2, 1).
    EXPECT_EQ(ring->WorldPoint(2), Vector3(1, 2, 1));
    auto* wild = Platform::Core::GameObject::Find("Wild")->GetComponent<Battle::Territory>();
    ASSERT_NE(wild, nullptr);
    EXPECT_EQ(wild->spawnCount, 5);
    EXPECT_FLOAT_EQ(wild->initialWaitInSeconds, 0.0f);
    EXPECT_FALSE(wild->IsOverrideDivineBeast());
}

TEST_F(StageWorldBuildersTest, ARockTakesItsPathAndGoesBackToItsStart) {
    StageTestStage stage;
    auto* path = stage.AddSplinePath({10, 0, 0}, {{0, 1, 0}, {5, 1, 0}});
    auto* rock = Platform::Core::GameObject::Create("Rock")->AddComponent<Battle::RockBehaviour>();
    rock->transform()->SetPosition({3, 3, 3});
    rock->SetPath(path);
    EXPECT_EQ(rock->Path(), path);
    // Taking a path moves the rock at once, without a frame, to the first point in world space:
    // (10, 0, 0) + (0, 1, 0). Its earlier place (3, 3, 3) is overwritten.
    EXPECT_EQ(rock->transform()->position(), Vector3(10, 1, 0));
    rock->transform()->SetPosition({0, 0, 0});
    rock->SetPath(nullptr);
    EXPECT_EQ(rock->Path(), nullptr);
    EXPECT_EQ(rock->transform()->position(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace Orvik::Testing
