/*
 * Checks the mood value, which runs from 0 (ease) to 1 (caution), from its arithmetic up to its
 * effects on a thinking mob. A score is added over time, depending on whether a candidate is
 * there, how near it is and how well the eye sees it; lost hit points and alerts raise the mood
 * directly. The last test follows the mood out to the behavior tree, the eye and the tension
 * receivers. The brain tests set the starting mood and the scores they rely on.
 */
#include <gtest/gtest.h>

#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/world/ai/Mood.h"
#include "src/battle/world/ai/MoodScore.h"
#include "tests/battle/ai/AiBrainStage.h"

namespace Orvik::Testing {
namespace {

using Battle::Mood;
using Battle::MoodScore;

struct MoodSumCase {
    float start;
    MoodScore score;
    float expected;
};

TEST(AiBrainMoodArithmeticTest, ASumIsClampedIntoZeroToOne) {
    // Ease is subtracted and caution added: 0.5 - 0.1 + 0.3 = 0.7. The first two rows leave the
    // range at either end and are cut to it.
    const MoodSumCase cases[] = {
        {0.9f, {0.0f, 0.5f}, 1.0f},   // not 1.4
        {0.2f, {0.5f, 0.0f}, 0.0f},   // not -0.3
        {0.5f, {0.1f, 0.3f}, 0.7f},
        {1.0f, {0.25f, 0.0f}, 0.75f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ((Mood(c.start) + c.score).EaseOrCaution, c.expected) << c.start;
    EXPECT_FLOAT_EQ(Mood(1.4f).EaseOrCaution, 1.0f);
    EXPECT_FLOAT_EQ(Mood(-0.2f).EaseOrCaution, 0.0f);
    // Both operand orders are checked, and both have to scale the two parts alike.
    const MoodScore scaled = 2.0f * MoodScore{0.1f, 0.3f};
    const MoodScore scaledRight = MoodScore{0.1f, 0.3f} * 2.0f;
    EXPECT_FLOAT_EQ(scaled.Ease, 0.2f);
    EXPECT_FLOAT_EQ(scaled.Caution, 0.6f);
    EXPECT_FLOAT_EQ(scaledRight.Ease, 0.2f);
    EXPECT_FLOAT_EQ(scaledRight.Caution, 0.6f);
}

class AiBrainMoodTest : public AiBrainStageFixture {};

TEST_F(AiBrainMoodTest, WithoutACandidateTheNotFoundScoreIsAddedPerSecond) {
    auto bot = MakeBot(InGameCharacterRole::Mob, {0, 0, 0});
    bot.brain->mood = Mood(0.0f);
    // From 0, one second at 0.5 caution per second gives 0.5; the tolerance of 0.06 allows for
    // about 0.12 s of frame timing.
    bot.brain->moodOnTargetNotFoundScore = {0.0f, 0.5f};
    Wait(1.0f);
    EXPECT_NEAR(bot.brain->Mood().EaseOrCaution, 0.5f, 0.06f) << "the mood runs thinking or not";
}

TEST_F(AiBrainMoodTest, ACandidateWithinTheAttackingSpaceSetsFullCaution) {
    auto bot = MakeBot(InGameCharacterRole::Mob, {0, 0, 0});
    auto survivor = Make(InGameCharacterRole::Survivor, {0, 0, 1});
    // The survivor stands 1 away, well inside this radius of 5.
    bot.c.body->attackingSpaceRadius = 5.0f;
    bot.brain->mood = Mood(0.0f);
    bot.brain->moodOnTargetFoundScore = {10.0f, 0.0f};  // all ease: it must not count
    bot.brain->SetApproachingCandidate(survivor.character);
    // Too short to build caution up slowly; the mood has to jump to 1 although the found score
    // would hold it at 0.
    Wait(0.15f);
    EXPECT_FLOAT_EQ(bot.brain->Mood().EaseOrCaution, 1.0f);
}

TEST_F(AiBrainMoodTest, AFarCandidateWeighsTheFoundScoreByTheEyesSight) {
    auto bot = MakeBot(InGameCharacterRole::Mob, {0, 0, 0});
    auto survivor = Make(InGameCharacterRole::Survivor, {0, 0, 10});
    bot.c.body->attackingSpaceRadius = 5.0f;
    // Sight falls from 1 at the eye to 0 at its range (20): 0.5 at 10. The survivor draws no attention.
    bot.c.body->eyeSightCurve = Platform::Animation::AnimationCurve::Linear(0, 1, 1, 0);
    bot.brain->mood = Mood(0.0f);
    bot.brain->moodOnTargetFoundScore = {0.0f, 0.5f};
    // Pure ease, so a mood that took the candidate for not found would stay at 0 instead of
    // rising.
    bot.brain->moodOnTargetNotFoundScore = {1.0f, 0.0f};
    bot.brain->SetApproachingCandidate(survivor.character);
    // Sight 0.5 times caution 0.5 over 2 s gives the expected 0.5.
    Wait(2.0f);
    EXPECT_NEAR(bot.brain->Mood().EaseOrCaution, 0.5f, 0.06f);  // 0.5 × 0.5 per second
}

TEST_F(AiBrainMoodTest, LosingHitPointsAndAnAlertRaiseTheMood) {
    auto bot = MakeBot(InGameCharacterRole::Mob, {0, 0, 0});
    bot.brain->mood = Mood(0.0f);
    bot.brain->moodOnAttackedScore = {0.0f, 0.25f};
    bot.c.character->SetActualHp(90);
    // Two changes at 0.25 each add up to 0.5; the alert below then takes the mood to its full 1.
    bot.c.character->SetActualHp(80);
    EXPECT_FLOAT_EQ(bot.brain->Mood().EaseOrCaution, 0.5f) << "once per change";
    bot.c.character->Alert();
    EXPECT_FLOAT_EQ(bot.brain->Mood().EaseOrCaution, 1.0f);
}

TEST_F(AiBrainMoodTest, ThinkingHandsTheMoodToTheTreeTheEyeAndTheTensionReceivers) {
    auto c = Make(InGameCharacterRole::Mob, {0, 0, 0});
    auto* receiverObject = GameObject::Create("Sound", c.body->transform());
    auto* receiver = receiverObject->AddComponent<AiStageTension>();
    receiverObject->SetActive(false);  // inactive ones count too
    // The character is moved into the bot, so it is reached through bot.c from here on. The
    // switched-off receiver is already under the body when the brain is added.
    auto bot = AddBrain(std::move(c), true);
    bot.c.body->attackingSpaceRadius = 3.5f;
    bot.brain->mood = Mood(0.6f);

    Think(bot.brain);
    Wait(0.2f);
    auto* tree = bot.tree;
    // std::get throws when the variable holds another type, so these lines check the type as well
    // as the value.
    EXPECT_EQ(std::get<Platform::BehaviorTree::ObjectValue>(*tree->GetVariable("Self")).get(), bot.c.object);
    EXPECT_FLOAT_EQ(std::get<float>(*tree->GetVariable("EaseOrCaution")), 0.6f);
    EXPECT_FLOAT_EQ(std::get<float>(*tree->GetVariable("AttackReach")), 3.5f);
    EXPECT_FLOAT_EQ(bot.c.body->EyeFieldOfView()->Boost, 0.6f);
    EXPECT_FLOAT_EQ(receiver->tension, 0.6f);

    auto survivor = Make(InGameCharacterRole::Survivor, {0, 0, 10});
    // Looks the variable up again at each call, so the same helper shows the values before and
    // after the stop.
    auto objectOf = [&](const char* name) { return std::get<Platform::BehaviorTree::ObjectValue>(*tree->GetVariable(name)).get(); };
    bot.brain->SetApproachingCandidate(survivor.character);
    bot.brain->SetApproachingTarget(survivor.character);
    EXPECT_EQ(objectOf("ApproachingCandidate"), survivor.object);
    EXPECT_EQ(objectOf("ApproachingTarget"), survivor.object);

    Stop(bot.brain);
    EXPECT_FLOAT_EQ(receiver->tension, 0.0f);
    EXPECT_EQ(objectOf("ApproachingTarget"), nullptr) << "stopping gives the target up";
    EXPECT_EQ(objectOf("ApproachingCandidate"), survivor.object) << "the candidate is the broadcast's";
}

}  // namespace
}  // namespace Orvik::Testing
