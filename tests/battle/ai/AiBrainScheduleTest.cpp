/*
 * Checks when a brain runs: how often it ticks its tree and moves its character at each LogicLod,
 * that it does neither while stopped, and how start and stop requests queue up. Tree ticks leave
 * their times in the static AiStageTickTask::Ticks(), character updates in the brain's moveTimes,
 * and the tests judge the schedule from these two lists. Both have to be cleared once the state to
 * be measured is reached, or earlier runs would count as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/battle/ai/AiBrainStage.h"

namespace Orvik::Testing {
namespace {

class AiBrainScheduleTest : public AiBrainStageFixture {};

// The gaps between runs, each rounded up to whole fixed steps (runs happen inside fixed steps).
std::vector<float> ScheduleGaps(const std::vector<float>& times) {
    std::vector<float> gaps;
    for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    return gaps;
}

float ScheduleStepsOf(float seconds) {
    const float step = Platform::Core::Time::fixedDeltaTime();
    // An interval stretches to the next whole step: with a step of 0.02, 0.05 / 0.02 = 2.5 becomes
    // 3 steps, or 0.06. Taking off 1e-3 first keeps an exact multiple such as 0.1 at 5 steps when
    // the division lands just above it.
    return std::ceil(seconds / step - 1e-3f) * step;
}

struct ScheduleLodCase {
    int lod;
    float treeInterval;
    float characterInterval;
};

TEST_F(AiBrainScheduleTest, TheLevelOfDetailSetsTheTreeAndCharacterIntervals) {
    const ScheduleLodCase cases[] = {{0, 0.05f, 0.02f}, {1, 0.1f, 0.05f}, {2, 0.2f, 0.1f},
                                     {3, 0.5f, 0.125f}, {4, 1.0f, 0.125f}, {5, 1.0f, 0.125f}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE("LogicLod " + std::to_string(testCase.lod));
        // Not a mob: the stage world sets the level of mobs from their distance to players.
        auto bot = MakeBot(InGameCharacterRole::Survivor, {0, 0, 0}, true);
        bot.c.character->LogicLod = testCase.lod;
        Think(bot.brain);
        bot.brain->SetMoveTarget(0.5f, bot.c.object->transform()->position());
        Wait(1.2f);  // the first runs still follow the default interval
        AiStageTickTask::Ticks().clear();
        bot.brain->moveTimes.clear();
        // Long enough for the slowest case: one run every 1.0 s gives four runs in 4.1 s, hence
        // the three gaps required below.
        Wait(4.1f);

        const auto treeGaps = ScheduleGaps(AiStageTickTask::Ticks());
        const auto moveGaps = ScheduleGaps(bot.brain->moveTimes);
        // Without these minimums the loops below would pass on empty lists.
        ASSERT_GE(treeGaps.size(), 3u);
        ASSERT_GE(moveGaps.size(), 3u);
        for (float gap : treeGaps) EXPECT_NEAR(gap, ScheduleStepsOf(testCase.treeInterval), 1e-3f);
        for (float gap : moveGaps) EXPECT_NEAR(gap, ScheduleStepsOf(testCase.characterInterval), 1e-3f);
        // Ticks() is shared by every tree, so a bot left alive would mix its ticks into the next
        // case.
        Platform::Core::Object::Destroy(bot.c.object);
        RunFrames(1);
    }
}

TEST_F(AiBrainScheduleTest, AStoppedBrainNeitherTicksItsTreeNorMovesItsCharacter) {
    auto bot = MakeBot(InGameCharacterRole::Mob, {0, 0, 0}, true);
    bot.brain->SetMoveTarget(0.5f, {0, 0, 10});
    Wait(0.5f);
    EXPECT_TRUE(AiStageTickTask::Ticks().empty());
    EXPECT_TRUE(bot.brain->moveTimes.empty());
    EXPECT_FALSE(bot.brain->Thinking());

    Think(bot.brain);
    Wait(0.5f);
    EXPECT_FALSE(AiStageTickTask::Ticks().empty());
    EXPECT_FALSE(bot.brain->moveTimes.empty());

    Stop(bot.brain);
    AiStageTickTask::Ticks().clear();
    bot.brain->moveTimes.clear();
    Wait(0.5f);
    EXPECT_TRUE(AiStageTickTask::Ticks().empty());
    EXPECT_TRUE(bot.brain->moveTimes.empty());
    EXPECT_FALSE(bot.tree->enabled());
}

TEST_F(AiBrainScheduleTest, AThirdRequestWithTwoWaitingDropsTheOldest) {
    auto bot = MakeBot(InGameCharacterRole::Survivor, {0, 0, 0});
    bot.brain->StartThinking();  // dropped
    bot.brain->StopThinking();
    bot.brain->StartThinking();
    std::vector<bool> seen{bot.brain->Thinking()};
    // The predicate answers false each time, so the run lasts to its limit and records each change
    // of state. Had the first start been kept, the list would read false, true, false, true.
    RunUntil([&] {
        if (seen.back() != bot.brain->Thinking()) seen.push_back(bot.brain->Thinking());
        return false;
    }, 10);
    EXPECT_EQ(seen, (std::vector<bool>{false, true})) << "stop, then start: never thinking in between";
}

}  // namespace
}  // namespace Orvik::Testing
