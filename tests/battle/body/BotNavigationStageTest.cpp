/*
 * Bakes a navigation mesh around a wall and lets an AI brain walk a character to a point behind
 * it. The fixture places the wall before the bake, because the bake works from the colliders
 * standing in the stage at that moment. The test then attaches and starts the brain, sets the
 * target, and polls until navigation ends while recording how far sideways the character went.
 */
#include <gtest/gtest.h>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBaker.h"
#include "src/battle/world/ai/CharacterBrain.h"
#include "tests/battle/body/BodyTestStage.h"

namespace Orvik::Testing {
namespace {

// A wall across the floor; the bot's way to the far side runs round its end.
class BotNavigationStageTest : public BodyStageFixture {
protected:
    void SetUp() override {
        BodyStageFixture::SetUp();
        BodyStageBox("Wall", {0, 1.5f, 10}, {30, 3, 1});  // x -15 .. 15 at z = 10
        auto results = Platform::Navigation::NavMeshBaker::BakeStaticColliders(LayerMask::GetMask("Default"), dataDir);
        ASSERT_FALSE(results.empty());
        ASSERT_TRUE(results[0].data) << results[0].error;
    }
};

TEST_F(BotNavigationStageTest, ANavigatingBrainWalksTheNavMeshRoundTheWall) {
    auto c = MakeSurvivor({0, 0.1f, 0});
    c.driver->moving = false;
    RunFrames(2);
    auto* brainObject = GameObject::Create("Brain", c.object->transform());
    auto* brain = brainObject->AddComponent<Battle::CharacterBrain>();
    brain->Attach(c.character);
    brain->StartThinking();
    RunFrames(2);
    brain->SetMoveTarget(0.1f, {0, 0, 20});
    brain->StartNavigation();

    float furthestX = 0;
    bool arrived = RunUntil(
        [&] {
            furthestX = std::max(furthestX, std::abs(c.object->transform()->position().x));
            return !brain->IsNavigating();
        },
        1200);
    ASSERT_TRUE(arrived) << "at " << c.object->transform()->position().ToString();
    auto end = c.object->transform()->position();
    EXPECT_NEAR(end.x, 0, 0.7f);
    EXPECT_NEAR(end.z, 20, 0.7f);
    // The straight line to the target runs along x = 0 into the wall, so reaching z = 20 takes a
    // detour to about x = 15 or -15.
    EXPECT_GT(furthestX, 14.0f) << "went round the end of the wall";
    EXPECT_FALSE(c.agent->enabled()) << "navigation ends at the path's end";
}

}  // namespace
}  // namespace Orvik::Testing
