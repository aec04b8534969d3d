/*
 * Rolls a rock along a two-point path and checks its position, its rolling flag and whether it can
 * harm at each stage. A test builds the rock, gives it a path, turns it on through Roll and then
 * steps frames; the rock's period is one second, so the frame counts decide whether it is observed
 * during the roll or after it. Walls on different layers show which colliders push it aside.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "src/battle/world/Harmful.h"
#include "src/battle/world/RockBehaviour.h"
#include "src/battle/world/SplinePath.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;
using Platform::Core::LayerMask;
using Platform::Math::Vector3;

// A rock of radius 1 with its own collider and harm, and a path along the stage.
class RockObjectTest : public EngineFixture {
protected:
    // The object stays inactive while components are added, so that the collider, harm and period
    // are in place when it becomes active.
    Battle::RockBehaviour* MakeRock() {
        auto* root = GameObject::Create("Rock");
        root->SetActive(false);
        auto* rock = root->AddComponent<Battle::RockBehaviour>();
        rock->sphereCollider = root->AddComponent<Platform::Physics::SphereCollider>();
        rock->sphereCollider->SetRadius(1.0f);
        rock->harmful = root->AddComponent<Battle::Harmful>();
        rock->periodInSeconds = 1.0f;
        root->SetActive(true);
        return rock;
    }
    static Battle::SplinePath* MakePath(std::vector<Vector3> points) {
        auto* path = GameObject::Create("Path")->AddComponent<Battle::SplinePath>();
        path->points = std::move(points);
        return path;
    }
    static void Wall(const Vector3& centre, const Vector3& size, int layer) {
        auto* go = GameObject::Create("Wall");
        go->transform()->SetPosition(centre);
        go->SetLayer(layer);
        go->AddComponent<Platform::Physics::BoxCollider>()->SetSize(size);
    }
    // Turned on once its start settled; the roll starts after the state's own settling.
    void Roll(Battle::RockBehaviour* rock) {
        RunFrames(5);
        rock->TurnOn();
        RunFrames(4);
    }
};

// Roll's 4 frames and the 70 here make about 1.23 seconds at 60 frames a second, past the
// one-second period, so the second group of checks sees a rock at rest. Harm must have ended with
// the roll.
TEST_F(RockObjectTest, ARollHarmsAlongThePathAndEndsHarmlessAndTurningOffSendsItBack) {
    auto* rock = MakeRock();
    EXPECT_FALSE(rock->harmful->canHarm);
    rock->SetPath(MakePath({{0, 1, 0}, {0, 1, 10}}));
    // SetPath moves the rock to the first point at once, before it is turned on.
    EXPECT_EQ(rock->transform()->position(), Vector3(0, 1, 0));
    Roll(rock);
    EXPECT_TRUE(rock->Rolling());
    EXPECT_TRUE(rock->harmful->canHarm);
    RunFrames(70);
    EXPECT_FALSE(rock->harmful->canHarm);
    EXPECT_FALSE(rock->Rolling()) << "a rock at rest reads as rolling";
    EXPECT_GT(rock->transform()->position().z, 5.0f);
    // Rolled about its own x axis, facing along the path.
    EXPECT_NE(rock->transform()->rotation(), Platform::Math::Quaternion::identity());

    rock->TurnOff();
    RunFrames(4);
    EXPECT_EQ(rock->transform()->position(), Vector3(0, 1, 0));
    EXPECT_FALSE(rock->harmful->canHarm);
}

// Runs as long as a full roll would take, so an unchanged position means that the rock stayed put,
// not that it was still to start.
TEST_F(RockObjectTest, ARockWithoutAPathDoesNotRollNorHarm) {
    auto* rock = MakeRock();
    rock->transform()->SetPosition({3, 0, 3});
    Roll(rock);
    RunFrames(70);
    EXPECT_FALSE(rock->Rolling());
    EXPECT_FALSE(rock->harmful->canHarm);
    EXPECT_EQ(rock->transform()->position(), Vector3(3, 0, 3));
}

TEST_F(RockObjectTest, OnlyTheStagesDefaultLayerPushesTheRockOut) {
    struct PushCase {
        const char* name;
        int layer;
        float x;
    };
    const std::vector<PushCase> cases{{"a wall of the stage", LayerMask::Default, -0.3f},
                                      {"a character's collider", LayerMask::Character, 0.0f}};
    float offset = 0.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case far from the others; the wall's face is 0.7 from the path.
        offset += 100.0f;
        // The wall is centred at 1.2 and 1 thick, so its near face is at 0.7. A rock of radius 1
        // on the path reaches 1.0 and overlaps by 0.3, hence the expected -0.3. In z the wall
        // spans -15 to 25, covering the whole path.
        Wall({offset + 1.2f, 1, 5}, {1, 4, 40}, c.layer);
        auto* rock = MakeRock();
        rock->SetPath(MakePath({{offset, 1, 0}, {offset, 1, 10}}));
        Roll(rock);
        // Only about 14 frames after turning on, so the push is measured during the roll.
        RunFrames(10);
        EXPECT_NEAR(rock->transform()->position().x - offset, c.x, 0.02f);
    }
}

}  // namespace
}  // namespace Orvik::Testing
