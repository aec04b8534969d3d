/*
 * Checks how the movement tasks of the behaviour tree decide between running, success and failure,
 * and what they leave on the brain. A test loads one task from JSON with LoadTask, sets up
 * positions or brain state, then evaluates with Tick and reads back the move target, the
 * approaching distance, the movement mode or the recorded look points. Results at range edges come
 * from parameter tables, so a changed comparison shows up as one failing case. Tests that sample
 * random points set the seed first, and the last tests compare look directions instead of waiting
 * for a real turn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/navigation/NavMeshBaker.h"
#include "src/battle/character/CharacterMovement.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/PositionTarget.h"
#include "tests/battle/aitasks/AiTaskStage.h"

namespace {

using namespace Orvik::Testing;
using Orvik::Battle::CharacterMovement;

class MovingTaskTest : public AiTaskStageFixture {};

// One target distance along +z and the status a single evaluation must give there.
struct MovingTaskBandCase {
    float distance;
    TaskStatus expected;
};

class MovingTaskBandTest : public AiTaskStageFixture, public ::testing::WithParamInterface<MovingTaskBandCase> {};

// Arrived means within the range around the distance to keep: too close counts as not there.
TEST_P(MovingTaskBandTest, GotoObjectTargetSucceedsOnlyWithinItsBand) {
    // The band is 3 plus or minus 0.5, so 2.5 to 3.5 counts as arrived. The variable has to be
    // declared in the second argument for the binding by name to resolve.
    LoadTask("GotoObjectTarget", R"({"TargetObject": {"var": "Target"}, "ApproachingDist": 3, "ArrivedRange": 0.5})",
             R"([{"name": "Target", "type": "object"}])");
    auto* target = GameObject::Create("Target");
    target->transform()->SetPosition({0, 0, GetParam().distance});
    SetObject("Target", target);
    EXPECT_EQ(Tick(), GetParam().expected) << "at " << GetParam().distance;
    // The move target and the distance to keep are set whatever the status, also when the first
    // evaluation already succeeds.
    EXPECT_TRUE(brain->HasMoveTarget());
    EXPECT_EQ(brain->MoveTargetPos(), Vector3(0, 0, GetParam().distance));
    EXPECT_FLOAT_EQ(brain->CurrentApproachingDist(), 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Distances, MovingTaskBandTest,
                         ::testing::Values(MovingTaskBandCase{0.0f, TaskStatus::Running}, MovingTaskBandCase{2.4f, TaskStatus::Running},
                                           MovingTaskBandCase{2.5f, TaskStatus::Success}, MovingTaskBandCase{3.0f, TaskStatus::Success},
                                           MovingTaskBandCase{3.5f, TaskStatus::Success}, MovingTaskBandCase{3.6f, TaskStatus::Running},
                                           MovingTaskBandCase{20.0f, TaskStatus::Running}));

TEST_F(MovingTaskTest, GotoObjectTargetFailsWithoutATargetAndNeedNotWait) {
    LoadTask("GotoObjectTarget", R"({"TargetObject": {"var": "Target"}, "WaitForArrived": false})",
             R"([{"name": "Target", "type": "object"}])");
    // The variable is declared but holds no object yet, so the task fails and must not leave a
    // move target behind.
    EXPECT_EQ(Tick(), TaskStatus::Failure);
    EXPECT_FALSE(brain->HasMoveTarget());
    auto* target = GameObject::Create("Target");
    target->transform()->SetPosition({0, 0, 30});
    SetObject("Target", target);
    // The same loaded task reads the variable anew. With waiting off it succeeds at once although
    // the target is still 30 away, and the move target stays set so that the walk can go on.
    EXPECT_EQ(Tick(), TaskStatus::Success);
    EXPECT_EQ(brain->MoveTargetPos(), Vector3(0, 0, 30));
}

class MovingTaskPositionTargetTest : public AiTaskStageFixture {
protected:
    // Creates a target that is found by its id. Ids need not be unique: calling this twice with
    // one id gives two candidates.
    void Place(const std::string& id, const Vector3& position) {
        auto* go = GameObject::Create("PositionTarget " + id);
        go->transform()->SetPosition(position);
        go->AddComponent<Orvik::Battle::PositionTarget>()->id = id;
    }
    // Finishes the environment build before the task is loaded, so tests place their targets
    // first. Each call builds again and loads a fresh task. The pieces join to JSON such as
    // {"TargetId": "gate", "WaitForArrived": true}; the id goes in unescaped and must hold no
    // quotes.
    void LoadGoto(const std::string& id, bool wait) {
        Await(environment->Build());
        LoadTask("GotoPositionTarget", R"({"TargetId": ")" + id + R"(", "WaitForArrived": )" + (wait ? "true" : "false") + "}");
    }
};

TEST_F(MovingTaskPositionTargetTest, GoesToTheFirstTargetOfItsIdAndArrivesWithinRangeInclusive) {
    // Two targets share the id, and the one placed first must be chosen. The well is nearer than
    // both, so picking by distance alone would go wrong.
    Place("gate", {5, 0, 0});
    Place("gate", {9, 0, 0});
    Place("well", {0, 0, 2});
    LoadGoto("gate", true);
    EXPECT_EQ(Tick(), TaskStatus::Running);
    EXPECT_EQ(brain->MoveTargetPos(), Vector3(5, 0, 0));
    EXPECT_FLOAT_EQ(brain->CurrentApproachingDist(), 0.0f);
    // The gate is at x 5, so this leaves exactly 0.5 to go. No ArrivedRange is given, so the case
    // also pins the default range and that its edge counts as arrived.
    own->transform()->SetPosition({4.5f, 0, 0});
    EXPECT_EQ(Tick(), TaskStatus::Success);
}

TEST_F(MovingTaskPositionTargetTest, AnUnknownIdFailsAndNotWaitingSucceedsAtOnce) {
    Place("gate", {5, 0, 0});
    // Waiting is on, yet an id that matches nothing must fail rather than run on without a place
    // to go.
    LoadGoto("cellar", true);
    EXPECT_EQ(Tick(), TaskStatus::Failure);
    LoadGoto("gate", false);
    EXPECT_EQ(Tick(), TaskStatus::Success);
    EXPECT_EQ(brain->MoveTargetPos(), Vector3(5, 0, 0));
}

// The work an action starts breaks off at any push of the stick: once it acts, the brain stops
// steering toward the place it walked to; with nothing at hand it walks on.
TEST_F(MovingTaskTest, DoContextualActionStopsSteeringOnlyWhenItActs) {
    LoadTask("DoContextualAction");
    // A move target set by hand stands in for an earlier walk, so the test can tell whether the
    // task clears it.
    brain->SetMoveTarget(0.0f, {0, 0, 10});
    EXPECT_EQ(Tick(), TaskStatus::Failure);
    EXPECT_TRUE(brain->HasMoveTarget());
    auto* box = GameObject::Create("Box")->AddComponent<Orvik::Battle::ItemBoxBehaviour>();
    // The target is handed straight to the sensor, so the result does not depend on where the box
    // stands or whether it would be sensed.
    own->Sensor()->SetContextualActionTarget(box);
    EXPECT_EQ(Tick(), TaskStatus::Success);
    EXPECT_FALSE(brain->HasMoveTarget());
    EXPECT_FALSE(brain->IsNavigating());
}

// The distance is how far the character stands from its post along x.
struct MovingTaskPostCase {
    bool waitForComplete;
    float distance;
    TaskStatus expected;
};

class MovingTaskPostTest : public AiTaskStageFixture, public ::testing::WithParamInterface<MovingTaskPostCase> {};

TEST_P(MovingTaskPostTest, ReturnToPostWaitsUntilStrictlyNearerThanTheThreshold) {
    brain->PostPosition = {0, 0, 0};
    own->transform()->SetPosition({GetParam().distance, 0, 0});
    LoadTask("ReturnToPost", std::string(R"({"WaitForComplete": )") + (GetParam().waitForComplete ? "true" : "false") + "}");
    EXPECT_EQ(Tick(), GetParam().expected);
    EXPECT_EQ(brain->MoveTargetPos(), Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(brain->CurrentApproachingDist(), 0.1f);
}

// Without waiting even 50 away succeeds at once. With waiting, 4.9 succeeds but exactly 5.0 still
// runs.
INSTANTIATE_TEST_SUITE_P(Distances, MovingTaskPostTest,
                         ::testing::Values(MovingTaskPostCase{false, 50.0f, TaskStatus::Success},
                                           MovingTaskPostCase{true, 4.9f, TaskStatus::Success},
                                           MovingTaskPostCase{true, 5.0f, TaskStatus::Running},
                                           MovingTaskPostCase{true, 12.0f, TaskStatus::Running}));

TEST_F(MovingTaskTest, FollowRunsWhenFarWalksWhenNearAndFailsWithoutAFollowTarget) {
    LoadTask("Follow", R"({"WalkRange": 2, "Distance": 4})");
    EXPECT_EQ(Tick(), TaskStatus::Failure);
    auto* leader = GameObject::Create("Leader");
    // At 6 away the leader is beyond the walk range of 2, so the character runs. The task succeeds
    // while still outside the distance of 4, as it only gives the order and does not wait for
    // arrival.
    leader->transform()->SetPosition({0, 0, 6});
    brain->SetFollowTarget(leader->transform());
    EXPECT_EQ(Tick(), TaskStatus::Success);
    EXPECT_EQ(own->Movement(), CharacterMovement::Run);
    EXPECT_EQ(brain->MoveTargetPos(), Vector3(0, 0, 6));
    EXPECT_FLOAT_EQ(brain->CurrentApproachingDist(), 4.0f);
    // Now 1.5 away, inside the walk range, so the next evaluation has to switch from running to
    // walking.
    leader->transform()->SetPosition({0, 0, 1.5f});
    EXPECT_EQ(Tick(), TaskStatus::Success);
    EXPECT_EQ(own->Movement(), CharacterMovement::Walk);
}

// The character never moves here: the patrol ends on its moving time alone.
TEST_F(MovingTaskTest, PatrolSucceedsAfterFiveSecondsOfMovingWithoutArriving) {
    // A fixed seed makes the sampled point the same on every run.
    Platform::Math::Random::InitState(43);
    LoadTask("Patrol", R"({"WalkRange": 2, "MinSamplePointDistance": 3, "MaxSamplePointDistance": 4})");
    const float step = Platform::Core::Time::fixedDeltaTime();
    // Counts evaluations, not frames: the moving time has to grow by one fixed step per
    // evaluation. With a step of 0.03, for example, this gives 163 evaluations or 4.89 seconds,
    // just short of the five.
    const int beforeFiveSeconds = static_cast<int>(4.9f / step);
    for (int i = 0; i < beforeFiveSeconds; ++i) ASSERT_EQ(Tick(), TaskStatus::Running) << "evaluation " << i;
    EXPECT_EQ(own->Movement(), CharacterMovement::Run) << "3 to 4 away is beyond the walk range";
    EXPECT_FLOAT_EQ(brain->CurrentApproachingDist(), 0.1f);
    // Measuring after the loop is valid because the character still stands where the point was
    // sampled from.
    const float away = Vector3::Distance(brain->MoveTargetPos(), own->transform()->position());
    EXPECT_GE(away, 3.0f);
    EXPECT_LE(away, 4.0f);
    TaskStatus status = TaskStatus::Running;
    // Allows about 0.2 seconds more, which carries the total past five. The loop stops at the
    // first status other than Running, so a failure would reach the check below instead of being
    // ticked over.
    for (int i = 0; i < static_cast<int>(0.2f / step) && status == TaskStatus::Running; ++i) status = Tick();
    EXPECT_EQ(status, TaskStatus::Success);
}

TEST_F(MovingTaskTest, PatrolToAPointWithinArrivalRangeWalksAndSucceedsAtOnce) {
    Platform::Math::Random::InitState(7);
    // Equal bounds fix the distance at 1 whatever direction is drawn. That is inside the walk
    // range of 2, hence walking, and near enough to count as arrived on the first evaluation.
    LoadTask("Patrol", R"({"WalkRange": 2, "MinSamplePointDistance": 1, "MaxSamplePointDistance": 1})");
    EXPECT_EQ(Tick(), TaskStatus::Success) << "no navigation mesh: the point stays at the character's height";
    EXPECT_EQ(own->Movement(), CharacterMovement::Walk);
}

// A block whose roof is mesh too: from a point over it at the agent's height the roof is nearer
// than the ground, but no path climbs it, so the patrol takes the ground beside it instead.
TEST_F(MovingTaskTest, PatrolNeverHeadsForAMeshPointThatNoPathReaches) {
    // The block covers x -2 to 2 and z 1 to 5, and its roof is at height 3. The footprint test
    // further down uses the same bounds and must change with it.
    BodyStageBox("Block", {0, 1.5f, 3.0f}, {4, 3, 4});
    auto baked = Platform::Navigation::NavMeshBaker::BakeStaticColliders(LayerMask::GetMask("Default"), dataDir);
    // Stops here if the bake gave nothing, because without a mesh the sampled points would stay at
    // the character's height and the roof check would prove nothing.
    ASSERT_FALSE(baked.empty());
    ASSERT_TRUE(baked[0].data) << baked[0].error;
    int overTheBlock = 0;
    // Each seed draws another direction on a circle of radius 3, so some samples fall over the
    // block, such as the one straight ahead at z 3. The status of the evaluation is ignored, since
    // only the chosen point matters.
    for (int seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Platform::Math::Random::InitState(seed);
        LoadTask("Patrol", R"({"WalkRange": 2, "MinSamplePointDistance": 3, "MaxSamplePointDistance": 3})");
        Tick();
        const auto to = brain->MoveTargetPos();
        if (std::abs(to.x) < 2.0f && to.z > 1.0f && to.z < 5.0f) ++overTheBlock;
        EXPECT_LT(to.y, 0.5f) << "a patrol point on the roof";
    }
    // At least one seed has to give a point outside the footprint.
    EXPECT_LT(overTheBlock, 24);
}

// Both angles are in degrees, and angle is a heading in the world, not an offset from
// characterYaw.
struct MovingTaskRotateCase {
    const char* name;
    float characterYaw;
    float angle;
    float smoothing;
    TaskStatus expected;
};

class MovingTaskRotateTest : public AiTaskStageFixture, public ::testing::WithParamInterface<MovingTaskRotateCase> {};

TEST_P(MovingTaskRotateTest, RotateSucceedsWhenFacingTheAbsoluteHeading) {
    const auto& c = GetParam();
    own->transform()->SetRotation(Platform::Math::Quaternion::Euler(0, c.characterYaw, 0));
    // The numbers are written out as text, so 90 becomes 90.000000, which JSON reads as the same
    // number.
    LoadTask("Rotate", R"({"Angle": )" + std::to_string(c.angle) + R"(, "Smoothing": )" + std::to_string(c.smoothing) + "}");
    // Repeats the evaluation to show that the status holds, not just the first answer. Once facing
    // the heading, the task must not ask the brain to look anywhere.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Tick(), c.expected) << "evaluation " << i;
    if (c.expected == TaskStatus::Success) EXPECT_TRUE(brain->lookedAt.empty());
}

// A difference of 15 degrees is still facing and 20 is not, so the edge of the cone lies between
// them. A character at yaw 90 with angle 0 keeps running; a relative angle of 0 would have
// succeeded at once. The names become part of the test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Headings, MovingTaskRotateTest,
                         ::testing::Values(MovingTaskRotateCase{"AlreadyFacing", 0, 0, 1, TaskStatus::Success},
                                           MovingTaskRotateCase{"FacingTurned", 90, 90, 1, TaskStatus::Success},
                                           MovingTaskRotateCase{"WithinTheCone", 15, 0, 1, TaskStatus::Success},
                                           MovingTaskRotateCase{"JustOutsideTheCone", 20, 0, 1, TaskStatus::Running},
                                           MovingTaskRotateCase{"NotRelativeToTheCharacter", 90, 0, 1, TaskStatus::Running},
                                           MovingTaskRotateCase{"NoSmoothingNeverTurns", 0, 90, 0, TaskStatus::Running}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovingTaskTest, RotateLooksAStepTowardTheHeadingAndNoSmoothingStaysPut) {
    // The heading asked for is at right angles to forward, so a dot product with it is 0 before
    // any turn and grows as the look swings over.
    const Vector3 desired = Platform::Math::Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward();
    LoadTask("Rotate", R"({"Angle": 90, "Smoothing": 5})");
    EXPECT_EQ(Tick(), TaskStatus::Running);
    ASSERT_EQ(brain->lookedAt.size(), 1u);
    // The brain records points to look at, so the own position is taken off to get a direction.
    const Vector3 look = brain->lookedAt.back() - own->transform()->position();
    EXPECT_GT(Vector3::Dot(look, desired), 0.01f) << "turned toward the heading";
    EXPECT_GT(look.z, 0.5f) << "by a step, not all the way";
    // Cleared so that the size check below counts only what the second task asks for.
    brain->lookedAt.clear();
    LoadTask("Rotate", R"({"Angle": 90, "Smoothing": 0})");
    EXPECT_EQ(Tick(), TaskStatus::Running);
    ASSERT_EQ(brain->lookedAt.size(), 1u);
    // Without smoothing the task still asks for a look, but straight along the current heading,
    // which has no part in the desired direction.
    EXPECT_NEAR(Vector3::Dot(brain->lookedAt.back() - own->transform()->position(), desired), 0.0f, 1e-4f);
}

// Opposite directions are the hard case for a blend. A plain mix of (0, 0, 1) and (0, 0, -1) by a
// tenth gives (0, 0, 0.8), which is shorter but not turned at all. The length check rules that
// out, and the check on z demands a real step to the side.
TEST_F(MovingTaskTest, RotateTurnsEvenTowardTheOppositeHeading) {
    LoadTask("Rotate", R"({"Angle": 180, "Smoothing": 5})");
    EXPECT_EQ(Tick(), TaskStatus::Running);
    ASSERT_EQ(brain->lookedAt.size(), 1u);
    const Vector3 look = brain->lookedAt.back() - own->transform()->position();
    EXPECT_NEAR(look.magnitude(), 1.0f, 1e-4f);
    EXPECT_LT(look.z, 0.999f) << "a step off the current heading";
}

}  // namespace
