/*
 * Walks agents over a shared test stage and compares what they report with where they really are.
 * A test spawns an agent, gives it an order, runs a number of frames and then reads its state,
 * since planning, walking and braking happen during frames. Move and Warp are the exceptions: they
 * act inside the call and are checked straight after it. The later tests change the world around
 * the agent, by moving its transform or taking its mesh away, and expect it to pick up the change
 * on the next frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "tests/platform/navigation/NavigationFixture.h"

using namespace Platform::Navigation;
using namespace NavigationTesting;
using Platform::Core::GameObject;

namespace {

class AgentTest : public NavigationTest {
protected:
    // The position is set before the component is added, so the agent starts on the mesh at that
    // spot. The first test relies on this when it asks isOnNavMesh() before any frame has run.
    NavMeshAgent* Spawn(const Vector3& at) {
        auto* go = GameObject::Create("Agent");
        go->transform()->SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }
    // A point counts as on the mesh when a mesh point of any area lies within 0.05 of it, which
    // leaves room for small height and rounding differences.
    static bool OnMesh(const Vector3& p) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(p, hit, 0.05f, NavMesh::AllAreas);
    }
};

// Height is left out, so a small gap in y between mesh and floor does not count: (0, 5, 0) and (3,
// 9, 4) are 5 apart.
float AgentHorizontalDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST_F(AgentTest, WalksToItsDestinationOnTheMeshAndReportsNoDistanceLeft) {
    auto* agent = Spawn(kStageStart);
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    // Without a path the distance is 0, the same value as after arrival, so 0 alone does not prove
    // that an agent got anywhere.
    EXPECT_EQ(agent->remainingDistance(), 0.0f);

    ASSERT_TRUE(agent->SetDestination(kOnPlatform));
    // Planned on the agent's next update, not inside the call.
    EXPECT_TRUE(agent->pathPending());
    EXPECT_FALSE(agent->hasPath());
    // Infinity stands for a length not known yet. A loop that waits for 0 therefore cannot end
    // before the path has been planned.
    EXPECT_EQ(agent->remainingDistance(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(agent->destination(), kOnPlatform);
    RunFrames(1);
    EXPECT_FALSE(agent->pathPending());
    ASSERT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(kStageStart, kOnPlatform, NavMesh::AllAreas, path));
    // The agent's route is compared with one planned separately between the same points. The
    // tolerance covers the ground it may already have walked in this first frame.
    EXPECT_NEAR(agent->remainingDistance(), path.Length(), 0.5f);

    float topSpeed = 0;
    int offMeshFrames = 0;
    bool arrived = RunUntil(
        [&] {
            // The predicate doubles as a probe: it records the top speed and counts frames off the
            // mesh on the way, which a check after arrival could not show.
            topSpeed = std::max(topSpeed, agent->velocity().magnitude());
            if (!OnMesh(agent->transform()->position())) ++offMeshFrames;
            return agent->remainingDistance() == 0.0f;
        },
        60 * 60);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(offMeshFrames, 0);
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), kOnPlatform), 0.1f);
    EXPECT_EQ(agent->nextPosition(), agent->transform()->position());
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    // Checks both sides: the agent got up to its set speed and did not overshoot it by more than
    // 0.2.
    EXPECT_NEAR(topSpeed, agent->speed, 0.2f);
    // The path outlives the arrival, so hasPath() cannot serve as a test for being there.
    EXPECT_TRUE(agent->hasPath());
    // Facing the way it last walked (the ramp runs along +z).
    EXPECT_GT(Vector3::Dot(agent->transform()->rotation() * Vector3::forward(), Vector3::forward()), 0.7f);
    // Further frames must change nothing: an agent that has arrived neither drifts nor starts
    // again.
    RunFrames(10);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), kOnPlatform), 0.1f);
}

TEST_F(AgentTest, StopsWithinItsStoppingDistance) {
    auto* agent = Spawn({10, 0, 10});
    agent->stoppingDistance = 2.0f;
    ASSERT_TRUE(agent->SetDestination({20, 0, 10}));
    RunFrames(60 * 8);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_LE(agent->remainingDistance(), 2.0f);
    // With the 2.0 limit above, the straight walk from x = 10 to x = 20 has to end at about x = 18
    // to 18.5.
    EXPECT_GT(agent->remainingDistance(), 1.5f) << "brakes before the stopping distance, not past it";
    EXPECT_LT(agent->velocity().magnitude(), 0.01f);
}

TEST_F(AgentTest, UnreachableDestinationEndsAtTheNearestReachablePoint) {
    auto* agent = Spawn(kStageStart);
    ASSERT_TRUE(agent->SetDestination(kInPen));
    RunFrames(1);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    // The destination is where the path goes, so a caller sees how far it is from what it asked for.
    EXPECT_GT(Vector3::Distance(agent->destination(), kInPen), 4.0f);
    ASSERT_TRUE(RunUntil([&] { return agent->remainingDistance() == 0.0f; }, 60 * 60));
    EXPECT_LT(AgentHorizontalDistance(agent->transform()->position(), agent->destination()), 0.02f);
}

TEST_F(AgentTest, StoppedAgentBrakesAndKeepsItsPath) {
    auto* agent = Spawn({10, 0, 10});
    agent->SetDestination({10, 0, 25});
    RunFrames(60);
    ASSERT_GT(agent->velocity().magnitude(), 1.0f);
    // Stopping is a pause: the agent slows down over the next frames and keeps its route, so
    // clearing the flag later lets it finish without a new SetDestination.
    agent->SetIsStopped(true);
    RunFrames(60);
    EXPECT_LT(agent->velocity().magnitude(), 0.01f);
    EXPECT_TRUE(agent->hasPath());
    const float left = agent->remainingDistance();
    // More than 1 unit left shows that the stop cut the walk short, and that the agent had not
    // simply arrived.
    EXPECT_GT(left, 1.0f);
    agent->SetIsStopped(false);
    ASSERT_TRUE(RunUntil([&] { return agent->remainingDistance() == 0.0f; }, 60 * 20));

    agent->SetDestination({10, 0, 5});
    // Ten frames are enough to plan and set off on the 20-unit way back, so ResetPath() hits an
    // agent under way. Unlike a stop, it drops the path, and the velocity is exactly zero one
    // frame later.
    RunFrames(10);
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    RunFrames(1);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
}

TEST_F(AgentTest, MoveSlidesAlongTheSurfaceAndStopsAtWalls) {
    auto* agent = Spawn({28.5f, 0, 20});
    RunFrames(1);
    const auto start = agent->transform()->position();
    agent->Move({3, 0, 1});  // into the dividing wall and along it
    const auto p = agent->transform()->position();
    // Unhindered, the move would end at x = 31.5. The wall's face is at 29.5 and the agent keeps
    // its radius from it, so x stays near 29 while the z part of the move survives.
    EXPECT_LT(p.x, 29.5f - 0.4f);
    EXPECT_GT(p.z, start.z + 0.5f);
    EXPECT_TRUE(OnMesh(p));
    EXPECT_EQ(agent->nextPosition(), p);

    agent->Move({0, 0, 10});  // along the wall, nothing in the way
    EXPECT_NEAR(agent->transform()->position().z, p.z + 10, 0.01f);

    // A disabled agent is not on the mesh: a move goes all the way.
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({5, 0, 5}));
    const auto before = agent->transform()->position();
    // From x near 29 this goes straight through the dividing wall to about x = 34.
    agent->Move({5, 0, 0});
    EXPECT_EQ(agent->transform()->position(), before + Vector3(5, 0, 0));
}

TEST_F(AgentTest, WarpPlacesTheAgentOnTheMeshOrRefuses) {
    auto* agent = Spawn(kStageStart);
    agent->SetDestination({20, 0, 5});
    RunFrames(5);
    // The target floats 0.3 above the floor; the warp puts the agent on the mesh below it and
    // drops the path planned from the old place.
    ASSERT_TRUE(agent->Warp({40, 0.3f, 20}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.1f);
    EXPECT_LT(AgentHorizontalDistance(agent->transform()->position(), {40, 0, 20}), 0.01f);
    // A refused warp must leave the agent usable where it was: the next order is a 10-unit walk
    // from (40, 0, 20).
    EXPECT_FALSE(agent->Warp({-30, 0, 20}));
    EXPECT_TRUE(agent->SetDestination({40, 0, 30}));
    ASSERT_TRUE(RunUntil([&] { return agent->remainingDistance() == 0.0f; }, 60 * 10));
}

TEST_F(AgentTest, TransformMovedByOthersIsWhereTheAgentGoesOnFrom) {
    auto* agent = Spawn({10, 0, 10});
    agent->SetDestination({10, 0, 25});
    RunFrames(30);
    // The straight line from here back to (10, 0, 25) is about 33.5 long, so a remaining distance
    // above 40 proves that the route was planned anew from this side of the wall.
    agent->transform()->SetPosition({40, 0, 10});  // a teleport by other code
    RunFrames(1);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_LT(AgentHorizontalDistance(agent->nextPosition(), {40, 0, 10}), 0.5f);
    // The dividing wall is between: the way back goes round it.
    EXPECT_GT(agent->remainingDistance(), 40.0f);
}

TEST_F(AgentTest, AgentWithoutAMeshOfItsTypeIsOffTheMesh) {
    auto* agent = Spawn(kStageStart);
    // A changed type takes effect on the next frame, when the agent looks for a mesh of that type.
    // Setting it back to 0 brings it onto the mesh again without a new component.
    agent->agentTypeID = 42;
    RunFrames(1);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination(kOnPlatform));
    agent->agentTypeID = 0;
    RunFrames(1);
    EXPECT_TRUE(agent->isOnNavMesh());

    NavMesh::RemoveAllNavMeshData();
    RunFrames(1);
    EXPECT_FALSE(agent->isOnNavMesh());
    // The same agent finds the newly added mesh by itself after one frame.
    ASSERT_TRUE(NavMesh::AddNavMeshData(StageMesh()));
    RunFrames(1);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination(kOnPlatform));
}

TEST_F(AgentTest, UpdatePositionOffLeavesTheTransformAlone) {
    auto* agent = Spawn({10, 0, 10});
    agent->updatePosition = false;
    const auto start = agent->transform()->position();
    agent->SetDestination({10, 0, 20});
    RunFrames(60);
    EXPECT_EQ(agent->transform()->position(), start);
    // The simulated position walks on from z = 10 while the transform stays put, so other code can
    // read nextPosition() and move the object itself.
    EXPECT_GT(agent->nextPosition().z, 12.0f);
}

}  // namespace
