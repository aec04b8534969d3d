/*
 * Follows a navigating brain through its ways out: no mesh in reach, a blocked walk back to the
 * mesh, a destination that no longer fits, and a stop. A brain starts with a move target and
 * StartNavigation; the agent is enabled once the character is on the mesh and takes over the
 * walking. The tests read IsNavigating together with the agent's enabled state, since the two can
 * differ during recovery. Where a mesh is needed it is baked before the mob is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "tests/battle/ai/AiBrainStage.h"

namespace Orvik::Testing {
namespace {

class AiBrainNavigationTest : public AiBrainStageFixture {
protected:
    void TearDown() override {
        // The sink's callback holds this fixture's pointer, so it has to go before the fixture
        // does; -1 means that none was added.
        if (sink >= 0) Platform::Core::Debug::RemoveSink(sink);
        AiBrainStageFixture::TearDown();
    }
    void CatchLog() {
        sink = Platform::Core::Debug::AddSink([this](const Platform::Core::LogEntry& e) { log.push_back(e.message); });
    }
    bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
    int sink = -1;
    std::vector<std::string> log;
};

TEST_F(AiBrainNavigationTest, NoMeshWithinReachLogsAndFallsBackToTheStick) {
    CatchLog();
    // No mesh is baked in this test, so the search for an edge finds nothing.
    auto mob = MakeBot(InGameCharacterRole::Mob, {0, 0.1f, 0});
    Think(mob.brain);
    mob.brain->SetMoveTarget(0.5f, {0, 0, 10});
    mob.brain->StartNavigation();
    RunUntil([&] { return !mob.brain->IsNavigating(); }, 30);
    EXPECT_FALSE(mob.brain->IsNavigating());
    EXPECT_TRUE(Logged("Failed to find navmesh edge"));
    // Emptied after navigation has ended, so that entries found later come from the stick's
    // movement and not from before.
    mob.brain->moveTimes.clear();
    Wait(0.1f);
    EXPECT_FALSE(mob.brain->moveTimes.empty()) << "the stick moves it again";
}

TEST_F(AiBrainNavigationTest, ARecoveryBlockedOnItsWayTeleportsOntoTheMeshAfterTwoSeconds) {
    BakeNavMesh();  // the floor only
    // A raised block outside the mesh: the nearest mesh point lies straight below, out of walking reach.
    BodyStageBox("Block", {30, 1, 0}, {4, 2, 4}, LayerMask::Character);
    auto mob = MakeBot(InGameCharacterRole::Mob, {30, 2.1f, 0});
    RunFrames(5);
    Think(mob.brain);
    mob.brain->SetMoveTarget(0.1f, {30, 0, 20});
    mob.brain->StartNavigation();
    const float started = Now();
    // Stops 0.2 s short of the time-out. A height above 1.5 then means the mob is still on the
    // block, whose top is at 2.
    RunUntil([&] { return Now() - started >= 1.8f; }, 200);
    EXPECT_FALSE(mob.c.agent->enabled()) << "still walking back";
    EXPECT_GT(mob.c.object->transform()->position().y, 1.5f);

    RunUntil([&] { return mob.c.agent->enabled(); }, 60);
    EXPECT_TRUE(mob.c.agent->enabled()) << "the agent starts after the time-out";
    EXPECT_NEAR(Now() - started, 2.0f, 0.15f);
    EXPECT_LT(mob.c.object->transform()->position().y, 0.6f) << "put onto the mesh";
    EXPECT_TRUE(mob.brain->IsNavigating());
}

TEST_F(AiBrainNavigationTest, ADestinationThatKeepsDisagreeingIsAbandonedAfterASecond) {
    BakeNavMesh();
    auto mob = MakeBot(InGameCharacterRole::Mob, {0, 0.1f, 0});
    RunFrames(5);
    Think(mob.brain);
    mob.brain->SetMoveTarget(0.1f, {0, 0, 20});
    mob.brain->StartNavigation();
    // The agent needs its finished path to +z before the target is turned round; until then there
    // is no destination to disagree with.
    ASSERT_TRUE(RunUntil([&] { return mob.c.agent->enabled() && !mob.c.agent->pathPending(); }, 60));
    mob.brain->SetMoveTarget(0.1f, {0, 0, -20});  // the agent still walks to +z
    const float from = Now();
    // The cap leaves room beyond the expected second, and the time measured below decides whether
    // the brain gave up when it should.
    RunUntil([&] { return !mob.brain->IsNavigating(); }, 200);
    EXPECT_FALSE(mob.brain->IsNavigating());
    EXPECT_NEAR(Now() - from, 1.0f, 0.15f);
    EXPECT_LT(Vector3::Distance(mob.brain->MoveTargetPos(), mob.c.object->transform()->position()), 0.2f)
        << "the move target becomes where the brain stands";
    EXPECT_FALSE(mob.c.agent->enabled());
}

// However the brain stops, it leaves no path behind: the agent would otherwise walk its character
// on to the old destination with nobody thinking.
TEST_F(AiBrainNavigationTest, AStoppedBrainLeavesNoPathWalking) {
    BakeNavMesh();
    struct StopCase {
        const char* name;
        bool treeOnly;  // its tree switched off directly, not through the brain's stop
    };
    const StopCase cases[] = {{"stopped", false}, {"its tree switched off", true}};
    float x = 0.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a lane of its own, at x = 20 and x = 40.
        x += 20.0f;
        auto mob = MakeBot(InGameCharacterRole::Mob, {x, 0.1f, 0}, true);
        RunFrames(5);
        Think(mob.brain);
        mob.brain->SetMoveTarget(0.1f, {x, 0, 40});
        mob.brain->StartNavigation();
        // Being past z = 2 shows the agent is really walking; a mob that had not set out would
        // pass the standstill check for the wrong reason.
        ASSERT_TRUE(RunUntil([&] { return mob.c.agent->enabled() && mob.c.object->transform()->position().z > 2.0f; }, 300));
        if (c.treeOnly) {
            mob.tree->SetEnabled(false);
        } else {
            Stop(mob.brain);
        }
        // A few frames for the stop to take effect, before the position is noted and compared 60
        // frames later.
        RunFrames(3);
        const auto at = mob.c.object->transform()->position();
        RunFrames(60);
        EXPECT_LT(Vector3::Distance(mob.c.object->transform()->position(), at), 0.05f) << "it walked on";
        EXPECT_FALSE(mob.brain->IsNavigating());
        EXPECT_FALSE(mob.c.agent->enabled());
        Platform::Core::Object::Destroy(mob.c.object);
        // Gives the destruction a frame, so that the first mob is out of the way when the next
        // case makes its own.
        RunFrames(1);
    }
}

}  // namespace
}  // namespace Orvik::Testing
