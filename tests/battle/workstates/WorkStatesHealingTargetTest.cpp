/*
 * Checks the arithmetic of heal progress on its own, with no character behind the target. Progress
 * runs from 0 to 1 and grows by the step time divided by the heal time; it can also be set
 * directly by a replicated value. The tests pin down the exact step of completion, the clamping,
 * and what happens with NaN, infinite, zero and negative input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "src/battle/character/CharacterBehaviourHealingTarget.h"

namespace {

using Orvik::Battle::CharacterBehaviourHealingTarget;

constexpr float kHealingTargetStep = 1.0f / 60.0f;

TEST(HealingTargetTest, AHealCompletesOnTheStepThatReachesTheEnd) {
    // Steps of 1/60 s summed in floats fall short of, or overshoot, whole seconds by a rounding
    // error: the heal must complete on exactly the step the time is up.
    const std::vector<std::pair<float, int>> cases = {{1.0f, 60}, {2.5f, 150}, {3.0f, 180}, {7.0f, 420}, {0.1f, 6}};
    for (const auto& [healTime, steps] : cases) {
        CharacterBehaviourHealingTarget healing(nullptr);
        int completedAt = 0;
        // Runs up to five steps past the expected one, so a late completion is reported with its
        // step; 0 means it never completed.
        for (int step = 1; step <= steps + 5 && completedAt == 0; ++step) {
            healing.UpdateProgress(kHealingTargetStep, healTime);
            if (healing.IsCompleted()) completedAt = step;
            EXPECT_LE(healing.Progress(), healing.MaxProgress());
        }
        EXPECT_EQ(completedAt, steps) << "heal time " << healTime;
        // Compared exactly: the finished heal must sit on 1.0 itself, not on a sum close to it.
        EXPECT_EQ(healing.Progress(), 1.0f) << "heal time " << healTime;
    }
}

TEST(HealingTargetTest, ProgressStaysWithinItsRangeWhateverItIsGiven) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        float start;
        float deltaTime;
        float healTime;
        float expected;
    };
    // Past the end, 0.9 + 1.0 / 2.0 would be 1.4 and is cut to 1. The negative step would take 0.5
    // down to 0 but has to leave it alone. An infinite heal time makes the gain 0.
    const Case cases[] = {
        {"past the end", 0.9f, 1.0f, 2.0f, 1.0f},
        {"a heal time of 0 heals at once", 0.0f, kHealingTargetStep, 0.0f, 1.0f},
        {"a negative heal time heals at once", 0.2f, kHealingTargetStep, -3.0f, 1.0f},
        {"a negative step goes nowhere", 0.5f, -1.0f, 2.0f, 0.5f},
        {"a heal time that is no number changes nothing", 0.5f, kHealingTargetStep, nan, 0.5f},
        {"a step that is no number changes nothing", 0.5f, nan, 2.0f, 0.5f},
        {"an endless heal never moves", 0.5f, kHealingTargetStep, inf, 0.5f},
    };
    for (const auto& c : cases) {
        CharacterBehaviourHealingTarget healing(nullptr);
        healing.ReplicateProgress(c.start);
        healing.UpdateProgress(c.deltaTime, c.healTime);
        EXPECT_FLOAT_EQ(healing.Progress(), c.expected) << c.name;
    }
}

TEST(HealingTargetTest, AReplicatedProgressIsKeptInRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::pair<float, float>> cases = {
        {0.4f, 0.4f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {inf, 1.0f}, {-inf, 0.0f}, {nan, 0.25f}};
    for (const auto& [received, expected] : cases) {
        CharacterBehaviourHealingTarget healing(nullptr);
        // A start of 0.25 matches neither end of the range, so a NaN that is ignored can be told
        // from one that is clamped to 0 or 1.
        healing.ReplicateProgress(0.25f);
        healing.ReplicateProgress(received);
        EXPECT_FLOAT_EQ(healing.Progress(), expected) << "received " << received;
        EXPECT_EQ(healing.IsCompleted(), expected >= 1.0f) << "received " << received;
    }
}

TEST(HealingTargetTest, ResetIsAnnouncedLikeEveryChange) {
    CharacterBehaviourHealingTarget healing(nullptr);
    std::vector<float> seen;
    auto subscription = healing.OnProgressChanged().Subscribe([&](float value) { seen.push_back(value); });
    healing.UpdateProgress(0.5f, 1.0f);
    healing.ResetProgress();
    subscription->Dispose();
    // The first 0 arrives on subscribing, as the current value; 0.5 is half a second of a
    // one-second heal, and the last 0 is the reset.
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.5f, 0.0f}));
}

}  // namespace
