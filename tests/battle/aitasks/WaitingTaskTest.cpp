/*
 * Checks how long the waiting tasks run and what ends them early. Time passes through frames here,
 * with RunFrames between evaluations or TickFor doing both, so a test compares the status just
 * before and just after the moment the wait is due. The tasks also approach or search while they
 * wait, and the tests separate the result of that work from the result of the wait.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/math/Random.h"
#include "tests/battle/aitasks/AiTaskStage.h"

namespace {

using namespace Orvik::Testing;

class WaitingTaskTest : public AiTaskStageFixture {};

struct WaitingTaskNoTargetCase {
    const char* name;
    bool plainObject;  // the target names an object that is no character
};

class WaitingTaskNoTargetTest : public AiTaskStageFixture, public ::testing::WithParamInterface<WaitingTaskNoTargetCase> {};

TEST_P(WaitingTaskNoTargetTest, ApproachWithoutATargetWaitsItsTimeAndSucceeds) {
    LoadTask("ApproachWhileWaiting", R"({"waitTime": 1, "Target": {"var": "Target"}})",
             R"([{"name": "Target", "type": "object"}])");
    if (GetParam().plainObject) SetObject("Target", GameObject::Create("Crate"));
    const float start = Platform::Core::Time::time();
    // Evaluates first and then advances one frame, so the wait starts at the same time as start.
    // Stopping at 0.95 leaves a margin before the full second, where frame rounding could tip the
    // result.
    while (Platform::Core::Time::time() - start < 0.95f) {
        ASSERT_EQ(Tick(), TaskStatus::Running) << "a failing step never ends the wait";
        RunFrames(1);
    }
    // At 60 frames a second, four frames add about 0.067 seconds, which brings the total to at
    // least 1.01 and past the wait of 1.
    RunFrames(4);
    EXPECT_EQ(Tick(), TaskStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(Targets, WaitingTaskNoTargetTest,
                         ::testing::Values(WaitingTaskNoTargetCase{"None", false}, WaitingTaskNoTargetCase{"NoCharacter", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaitingTaskTest, APausedTreeDoesNotUseUpTheWait) {
    LoadTask("ApproachWhileWaiting", R"({"waitTime": 1})");
    EXPECT_EQ(Tick(), TaskStatus::Running);
    tree->SetEnabled(false);
    RunFrames(120);  // two seconds paused
    tree->SetEnabled(true);
    // Counts only 0.8 seconds of the wait. Had the pause counted as well, two seconds would
    // already have ended it. The next 0.3 bring the active time to about 1.1.
    EXPECT_EQ(TickFor(0.8f), TaskStatus::Running);
    EXPECT_EQ(TickFor(0.3f), TaskStatus::Success);
}

TEST_F(WaitingTaskTest, ARandomWaitLastsBetweenItsBoundsWhateverTheWaitTime) {
    Platform::Math::Random::InitState(43);
    LoadTask("ApproachWhileWaiting", R"({"waitTime": 0.1, "randomWait": true, "randomWaitMin": 2, "randomWaitMax": 3})");
    // Already far beyond the waitTime of 0.1, but still below the lower bound of 2. The further
    // 1.1 give 3.05, past the upper bound, so success is due whatever length was drawn.
    EXPECT_EQ(TickFor(1.95f), TaskStatus::Running);
    EXPECT_EQ(TickFor(1.1f), TaskStatus::Success);
}

TEST_F(WaitingTaskTest, SearchingEndsTheWaitAtOnceWhenTheBrainHasATarget) {
    auto* survivor = MakeCharacter("Survivor", {0, 0, 4}, Orvik::MasterData::InGameCharacterRole::Survivor);
    LoadTask("SearchWhileWaiting", R"({"waitTime": 10, "IsTargetingSurvivor": true})");
    EXPECT_EQ(Tick(), TaskStatus::Running) << "nobody seen, no target";
    // Setting the target by hand ends the wait on the next evaluation, long before the 10 seconds
    // are over and with nobody seen by the search.
    brain->SetApproachingTarget(survivor);
    EXPECT_EQ(Tick(), TaskStatus::Success);
}

}  // namespace
