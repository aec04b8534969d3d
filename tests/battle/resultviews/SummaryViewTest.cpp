/*
 * Tests the summary that follows a battle: the rate block, character and player levels, up to
 * three battle passes and the growth log. The fixture wires each block by hand and creates the
 * template catalog from which names are looked up. Result builds a battle with fixed numbers, and
 * Show hands it to the view with the level resolvers. The view fills its blocks over several
 * frames, so the tests poll with RunUntil for the last thing they need before reading texts. They
 * finish by pressing the tap button and awaiting the task, which stays open until then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/battle/hud/result/views/BattleResultGrowthLogItemView.h"
#include "src/battle/hud/result/views/BattleResultSummaryView.h"
#include "src/settings/AppSetting.h"
#include "src/settings/MatchMakingQueue.h"
#include "tests/battle/resultviews/ResultViewsFixture.h"
#include "tests/testing/TemplateCatalog.h"

namespace Orvik::Testing {
namespace {

using Battle::BattleResultGrowthLogItemView;
using Battle::BattleResultGrowthLogView;
using Battle::BattleResultSummaryView;
using Battle::SummaryLevelGrowthView;
using Platform::Core::GameObject;

// Result puts this id into the growth data, and the first test expects a name to be shown for it,
// so the catalog has to contain it.
constexpr const char* SummaryCharacterId = "42a9a3af-c89a-40f4-80d2-b0a2a432fb37";
constexpr const char* SummaryBattlePassId = "BattlePass01";

// The summary with every block authored, on the shipped catalog; levels start at 0, 100 and 200.
class SummaryViewTest : public ResultViewsFixture {
protected:
    // The catalog is created before the view, so the lookups find it from the start. The up
    // marker, the mask and the pass blocks are switched off here; when a test finds one of them
    // active, the view has turned it on.
    void SetUp() override {
        ResultViewsFixture::SetUp();
        catalog = std::make_unique<TemplateCatalog>();
        auto* go = Child("Summary");
        view = go->AddComponent<BattleResultSummaryView>();
        view->tapButton = MakeButton("Tap", go);
        auto* names = Child("RankNames", go)->AddComponent<Profile::RankText>();
        names->goldString = "ゴールド";
        names->platinumString = "プラチナ";
        view->rankStringTable = names;
        auto& rate = view->rateView;
        rate.fromRateText = MakeText("FromRate", go);
        rate.fromRankText = MakeText("FromRank", go);
        rate.toRateText = MakeText("ToRate", go);
        rate.toRankText = MakeText("ToRank", go);
        rate.rankUp = Child("RankUp", go);
        rate.rankUp->SetActive(false);
        rate.bodyRoot = Child("RateBody", go);
        rate.maskText = Child("Mask", go);
        rate.maskText->SetActive(false);
        view->characterLevelGrowthView.playerNameText = MakeText("CharacterName", go);
        view->characterLevelGrowthView.levelGrowthView = MakeLevel("CharacterLevel", go);
        // Bare lines have no fade or height to animate, which keeps the log tests to the text and
        // the number of lines.
        view->characterLevelGrowthView.logView = MakeLog(go, true);
        view->characterLevelGrowthView.logView->maxLines = 5;
        view->playerLevelGrowthView = MakeLevel("PlayerLevel", go);
        // The loop takes its bound from the view's own array, so each block the view can fill is
        // wired.
        for (size_t i = 0; i < view->battlePassGrowthViews.size(); ++i) {
            auto& block = view->battlePassGrowthViews[i];
            block.root = Child("Pass" + std::to_string(i), go);
            block.root->SetActive(false);
            block.titleNameText = MakeText("Title", block.root.get());
            block.levelGrowthView = MakeLevel("Level", block.root.get());
        }
    }
    // The base goes first, so the catalog is still there while the scene is being taken down.
    void TearDown() override {
        ResultViewsFixture::TearDown();
        catalog.reset();
    }

    SummaryLevelGrowthView* MakeLevel(const std::string& name, GameObject* parent) {
        auto* level = Child(name, parent)->AddComponent<SummaryLevelGrowthView>();
        level->levelUpRoot = Child("LevelUp", level->gameObject());
        level->fromLevelText = MakeText("From", level->gameObject());
        level->toLevelText = MakeText("To", level->gameObject());
        level->toGaugeImage = MakeImage("ToGauge", level->gameObject());
        level->currentExpText = MakeText("Current", level->gameObject());
        level->nextExpText = MakeText("Next", level->gameObject());
        return level;
    }
    // The numbers fit level starts of 0, 100 and 200. Character experience goes from 90 to 340, a
    // gain of 250 and a rise from level 1 to 3. Player experience goes from 110 to 160 and stays
    // within level 2. Pass i runs from 50 * i to 50 * i + 120, so the blocks end on different
    // values and can be told apart.
    SharedModels::LastBattleResult Result(std::string queueName, int passes) const {
        SharedModels::LastBattleResult result;
        result.QueueName = std::move(queueName);
        result.RateChange = {1400, 1500};
        result.TotalBattleCount = 20;
        result.PlayerGrowth.CharacterId = SummaryCharacterId;
        result.PlayerGrowth.CharacterExpChange = {90, 340};
        result.PlayerGrowth.CharacterLevelChange = {1, 3};
        result.PlayerGrowth.PlayerExpChange = {110, 160};
        for (int i = 0; i < passes; ++i)
            result.PlayerGrowth.BattlePassGrowth.push_back({SummaryBattlePassId, {1, 2}, {50 * i, 50 * i + 120}});
        return result;
    }

    // Only the character's levels vary between tests; the other two resolver arguments share one.
    // The table has to come from the same resolver as the character levels, or levels and skill
    // points would disagree.
    Platform::Async::Task<> Show(const SharedModels::LastBattleResult& result, std::shared_ptr<ResultViewsResolver> characterLevels) {
        return view->Show(result, characterLevels, resolver, resolver, characterLevels->table);
    }

    std::unique_ptr<TemplateCatalog> catalog;
    BattleResultSummaryView* view = nullptr;
    std::shared_ptr<ResultViewsResolver> resolver = std::make_shared<ResultViewsResolver>(std::vector<int>{0, 100, 200});
};

TEST_F(SummaryViewTest, ARankedBattleShowsTheRateAndEveryBlockThenATapClosesTheSummary) {
    // Levels 2 and 3 grant 2 and 3 points. Rising from level 1 to 3 collects both, which gives the
    // 5 in the log line; level 1's own entry is not part of the gain.
    auto characterLevels = std::make_shared<ResultViewsResolver>(std::vector<int>{0, 100, 200}, std::vector<int>{0, 2, 3});
    // The queue name is taken from the settings because the rate block is shown for the ranked
    // queue only. ASSERT guards the dereference in the next step.
    const auto ranked = AppSetting::RankMatchMakingQueue();
    ASSERT_TRUE(ranked);
    auto show = Show(Result(ranked->QueueName(), 2), characterLevels);
    // Waits for the second pass block, the last one this result fills, so that the blocks checked
    // below have been written by then.
    ASSERT_TRUE(RunUntil([&] { return view->battlePassGrowthViews[1].root->activeSelf(); }, 60));

    const auto& rate = view->rateView;
    EXPECT_EQ(TextOf(rate.fromRateText.get()), "1400");
    EXPECT_EQ(TextOf(rate.toRateText.get()), "1500");
    EXPECT_EQ(TextOf(rate.fromRankText.get()), "プラチナ");
    EXPECT_TRUE(rate.rankUp->activeSelf()) << "Platinum 3 to 2";
    EXPECT_TRUE(rate.bodyRoot->activeSelf());
    EXPECT_FALSE(rate.maskText->activeSelf());

    auto* character = view->characterLevelGrowthView.levelGrowthView.get();
    EXPECT_EQ(TextOf(character->fromLevelText.get()), "1");
    EXPECT_EQ(TextOf(character->toLevelText.get()), "3");
    EXPECT_FALSE(TextOf(view->characterLevelGrowthView.playerNameText.get()).empty());
    // 110 lies between 100 and 200, so the player starts on level 2; 160 is still below 200, so
    // the level-up object stays off.
    EXPECT_EQ(TextOf(view->playerLevelGrowthView->fromLevelText.get()), "2");
    EXPECT_FALSE(view->playerLevelGrowthView->levelUpRoot->activeSelf());

    EXPECT_FALSE(TextOf(view->battlePassGrowthViews[0].titleNameText.get()).empty());
    // Pass 1 ends at 170 experience, which is level 2 with a start of 100; the text shows the 70
    // gained within that level.
    EXPECT_EQ(TextOf(view->battlePassGrowthViews[1].levelGrowthView->currentExpText.get()), "70");
    EXPECT_FALSE(view->battlePassGrowthViews[2].root->activeSelf()) << "a block without a growth stays hidden";

    ASSERT_TRUE(RunUntil([&] { return view->characterLevelGrowthView.logView->Lines().size() == 2; }, 120))
        << ::testing::PrintToString(LogLines(view->characterLevelGrowthView.logView.get()));
    EXPECT_EQ(LogLines(view->characterLevelGrowthView.logView.get()), (std::vector<std::string>{"Exp +250", "5スキルポイントを獲得"}));

    // The log is complete, and thirty more frames still must not end the task; only the tap does
    // that.
    RunFrames(30);
    EXPECT_FALSE(show.IsCompleted());
    view->tapButton->Press();
    Await(show, 60);
    RunFrames(1);
    EXPECT_EQ(GameObject::Find("Summary"), nullptr);
}

// The shared resolver grants no skill points, so a rise of two levels adds no second line. The
// queue name differs from the ranked one, which hides the rate body and shows the mask.
TEST_F(SummaryViewTest, AnUnrankedBattleMasksTheRateAndGrowthWithoutSkillPointsLogsOnlyTheExp) {
    auto show = Show(Result("casual", 0), resolver);
    ASSERT_TRUE(RunUntil([&] { return view->characterLevelGrowthView.logView->Lines().size() == 1; }, 120));
    // The wait above ends as soon as one line exists. These frames give a wrong second line the
    // time to appear before the log is compared.
    RunFrames(30);
    EXPECT_EQ(LogLines(view->characterLevelGrowthView.logView.get()), std::vector<std::string>{"Exp +250"});
    EXPECT_FALSE(view->rateView.bodyRoot->activeSelf());
    EXPECT_TRUE(view->rateView.maskText->activeSelf());
    EXPECT_TRUE(TextOf(view->rateView.fromRateText.get()).empty()) << "the rate is never read";
    view->tapButton->Press();
    Await(show, 60);
}

// Five growths meet three blocks, and the surplus must be dropped without an error. The third
// block shows pass 2, which ends at 220: level 3 starts at 200, so 20 is displayed.
TEST_F(SummaryViewTest, AtMostThreeBattlePassesAreShown) {
    auto show = Show(Result("casual", 5), resolver);
    ASSERT_TRUE(RunUntil([&] { return view->battlePassGrowthViews[2].root->activeSelf(); }, 60));
    for (const auto& block : view->battlePassGrowthViews) EXPECT_TRUE(block.root->activeSelf());
    EXPECT_EQ(TextOf(view->battlePassGrowthViews[2].levelGrowthView->currentExpText.get()), "20");
    view->tapButton->Press();
    Await(show, 60);
}

}  // namespace
}  // namespace Orvik::Testing
