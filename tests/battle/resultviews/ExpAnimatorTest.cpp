/*
 * Checks the arithmetic and timing of the experience count-up, and the summary view that shows the
 * same kind of change at once without animation. The animator is tested in two ways: Update(t)
 * sets a point on the curve directly, while Play() advances with the frames and reports changes
 * and level-ups through its streams. A resolver built from a list of level start values tells both
 * classes where levels begin. Subscriptions are made before Play(), so that no step is missed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "src/battle/hud/result/views/ExpAnimator.h"
#include "src/battle/hud/result/views/SummaryLevelGrowthView.h"
#include "tests/battle/resultviews/ResultViewsFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::ExpAnimator;
using Battle::SummaryLevelGrowthView;

// Levels 1, 2 and 3 start at 0, 100 and 200 experience.
class ExpAnimatorTest : public ResultViewsFixture {
protected:
    // Entry i is where level i + 1 starts. Level 3 is the top and has no next start, so its gauge
    // has nothing to fill towards.
    std::shared_ptr<ResultViewsResolver> resolver = std::make_shared<ResultViewsResolver>(std::vector<int>{0, 100, 200});
};

TEST_F(ExpAnimatorTest, TheCurveEasesInAndOutThroughItsMiddle) {
    ExpAnimator animator(resolver, {0, 100}, 1.0f, 2.0f);
    // t, eased value with power 2
    const std::vector<std::pair<float, float>> cases = {{0.0f, 0.0f}, {0.25f, 0.125f}, {0.5f, 0.5f}, {0.75f, 0.875f}, {1.0f, 1.0f}};
    for (const auto& [t, eased] : cases) EXPECT_FLOAT_EQ(animator.Ease(t), eased) << t;
    ExpAnimator flat(resolver, {0, 100}, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(flat.Ease(0.1f), 0.5f) << "with power 0 the count stands in the middle";
}

TEST_F(ExpAnimatorTest, TheCountRoundsHalvesToEvenAndTheGaugeUsesTheUnroundedValue) {
    // power 1 is linear: from, to, t, count, level, gauge
    const std::vector<std::tuple<int, int, float, int, int, float>> cases = {
        {0, 5, 0.5f, 2, 1, 0.025f},      // 2.5 → 2
        {0, 7, 0.5f, 4, 1, 0.035f},      // 3.5 → 4
        {90, 130, 0.0f, 90, 1, 0.9f},    // the start
        {90, 130, 0.25f, 100, 2, 0.0f},  // exactly on level 2's start: empty gauge
        {99, 101, 0.25f, 100, 2, -0.005f},  // 99.5 counts as 100 (level 2), the gauge dips below zero
        {150, 250, 1.0f, 250, 3, 1.0f},  // the top level is always full
    };
    for (const auto& [from, to, t, count, level, gauge] : cases) {
        ExpAnimator animator(resolver, {from, to}, 1.0f, 1.0f);
        animator.Update(t);
        EXPECT_EQ(animator.CurrentExp(), count) << from << "→" << to << " at " << t;
        EXPECT_EQ(animator.CurrentLevel(), level) << from << "→" << to << " at " << t;
        EXPECT_NEAR(animator.GaugeRate(), gauge, 1e-5f) << from << "→" << to << " at " << t;
    }
}

TEST_F(ExpAnimatorTest, TheConstructorDescribesTheStart) {
    // 120 lies in level 2, which runs from 100 to 200, so those two are the base values around it
    // before any Update().
    ExpAnimator animator(resolver, {120, 250}, 3.0f, 2.0f);
    EXPECT_EQ(animator.FromExp(), 120);
    EXPECT_EQ(animator.ToExp(), 250);
    EXPECT_EQ(animator.CurrentExp(), 120);
    EXPECT_EQ(animator.CurrentLevel(), 2);
    EXPECT_EQ(animator.CurrentBaseExp(), 100);
    EXPECT_EQ(animator.NextBaseExp(), 200);
}

TEST_F(ExpAnimatorTest, PlayCountsOnUnscaledTimeFromTheNextFrameAndEndsOnTheTarget) {
    // With the scale at zero, scaled time stands still, so the count can finish only on unscaled
    // time.
    Platform::Core::Time::SetTimeScale(0.0f);
    ExpAnimator animator(resolver, {0, 150}, 0.5f, 2.0f);
    int changes = 0;
    auto subscription = animator.OnChanged().Subscribe([&](auto) { ++changes; });
    auto play = animator.Play();
    EXPECT_EQ(changes, 0) << "the first step is one frame later";
    RunFrames(1);
    EXPECT_EQ(changes, 1);
    // Together with the first frame this makes 41, more than the count needs. The total of 30
    // below also shows that no change is raised after the end.
    RunFrames(40);
    // The time scale is global. It is restored before the ASSERT, because a failed ASSERT leaves
    // the test at once and would pass the frozen time on to later tests.
    Platform::Core::Time::SetTimeScale(1.0f);
    ASSERT_TRUE(play.IsCompleted()) << "half a second of unscaled time, whatever the time scale";
    EXPECT_EQ(changes, 30);
    EXPECT_EQ(animator.CurrentExp(), 150);
    subscription->Dispose();
}

TEST_F(ExpAnimatorTest, AFrameThatPassesSeveralLevelsRaisesEachLevelInOrder) {
    // Going from 5 to 35 crosses the starts at 10, 20 and 30 but not 40, which gives levels 2, 3
    // and 4. The skip makes a single frame cross all three.
    auto wide = std::make_shared<ResultViewsResolver>(std::vector<int>{0, 10, 20, 30, 40});
    ExpAnimator animator(wide, {5, 35}, 1.0f, 2.0f);
    std::vector<int> levels;
    auto subscription = animator.OnLevelUp().Subscribe([&](int level) { levels.push_back(level); });
    auto play = animator.Play();
    animator.Skip();
    RunFrames(1);
    EXPECT_TRUE(play.IsCompleted()) << "a skip lands on the end values at the next frame";
    EXPECT_EQ(animator.CurrentExp(), 35);
    EXPECT_EQ(levels, (std::vector<int>{2, 3, 4}));
    subscription->Dispose();
}

TEST_F(ExpAnimatorTest, ASkipBeforeTheCountStartsStillLandsOnTheEndAndTellsTheLevels) {
    ExpAnimator animator(resolver, {90, 230}, 1.0f, 2.0f);
    std::vector<int> levels;
    auto subscription = animator.OnLevelUp().Subscribe([&](int level) { levels.push_back(level); });
    // The skip is remembered until Play() is called. The count then ends on its first frame and
    // still reports levels 2 and 3, passed at 100 and 200.
    animator.Skip();  // a tap while the panel still fades in
    auto play = animator.Play();
    RunFrames(1);
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_EQ(animator.CurrentExp(), 230);
    EXPECT_EQ(levels, (std::vector<int>{2, 3}));
    subscription->Dispose();
}

TEST_F(ExpAnimatorTest, NoChangeStillRunsTheDurationWithoutLevelUps) {
    ExpAnimator animator(resolver, {150, 150}, 0.25f, 2.0f);
    int levelUps = 0;
    auto subscription = animator.OnLevelUp().Subscribe([&](int) { ++levelUps; });
    auto play = animator.Play();
    // The 0.5 s count above takes 30 steps, so 0.25 s takes 15. Frame 14 must still be running and
    // frame 15 must finish.
    RunFrames(14);
    EXPECT_FALSE(play.IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_EQ(levelUps, 0);
    subscription->Dispose();
}

// Builds on the animator's fixture to share its resolver, and wires a summary view by hand. The
// from gauge starts at 0.42, a fill that none of the tested changes would produce, so an untouched
// gauge can be told apart from a written one.
class SummaryLevelGrowthTest : public ExpAnimatorTest {
protected:
    void SetUp() override {
        ExpAnimatorTest::SetUp();
        view = Child("Level")->AddComponent<SummaryLevelGrowthView>();
        view->levelUpRoot = Child("LevelUp");
        view->fromLevelText = MakeText("From");
        view->toLevelText = MakeText("To");
        view->fromGaugeImage = MakeImage("FromGauge");
        view->toGaugeImage = MakeImage("ToGauge");
        view->currentExpText = MakeText("Current");
        view->nextExpText = MakeText("Next");
        view->fromGaugeImage->SetFillAmount(0.42f);
    }
    SummaryLevelGrowthView* view = nullptr;
};

TEST_F(SummaryLevelGrowthTest, ALevelUpShowsBothLevelsAndLeavesTheFromGaugeAlone) {
    // 130 is 30 into level 2, whose span is 200 - 100. That gives a gauge of 0.3 and the texts
    // "30" and "100". The next text is the span of the level, not what remains of it.
    view->SetExpChange({90, 130}, *resolver);
    EXPECT_TRUE(view->levelUpRoot->activeSelf());
    EXPECT_EQ(TextOf(view->fromLevelText.get()), "1");
    EXPECT_EQ(TextOf(view->toLevelText.get()), "2");
    EXPECT_FLOAT_EQ(view->fromGaugeImage->fillAmount(), 0.42f);
    EXPECT_FLOAT_EQ(view->toGaugeImage->fillAmount(), 0.3f);
    EXPECT_EQ(TextOf(view->currentExpText.get()), "30");
    EXPECT_EQ(TextOf(view->nextExpText.get()), "100");
}

TEST_F(SummaryLevelGrowthTest, WithinOneLevelBothGaugesFillAndTheLevelUpStaysHidden) {
    // Switched on first, so the check proves that the view hides it and not just that it was never
    // shown.
    view->levelUpRoot->SetActive(true);
    view->SetExpChange({110, 160}, *resolver);
    EXPECT_FALSE(view->levelUpRoot->activeSelf());
    EXPECT_FLOAT_EQ(view->fromGaugeImage->fillAmount(), 0.1f);
    EXPECT_FLOAT_EQ(view->toGaugeImage->fillAmount(), 0.6f);
    EXPECT_EQ(TextOf(view->fromLevelText.get()), "2");
}

TEST_F(SummaryLevelGrowthTest, TheGaugeIsFullAtTheTopLevel) {
    // The top level is full from its very start at 200, while 100, the start of level 2, is empty.
    // With no next level the next text shows "0".
    EXPECT_FLOAT_EQ(SummaryLevelGrowthView::GetFillAmount(200, *resolver), 1.0f);
    EXPECT_FLOAT_EQ(SummaryLevelGrowthView::GetFillAmount(900, *resolver), 1.0f);
    EXPECT_FLOAT_EQ(SummaryLevelGrowthView::GetFillAmount(100, *resolver), 0.0f);
    view->SetExpChange({250, 900}, *resolver);
    EXPECT_FLOAT_EQ(view->toGaugeImage->fillAmount(), 1.0f);
    EXPECT_EQ(TextOf(view->nextExpText.get()), "0");
}

}  // namespace
}  // namespace Orvik::Testing
