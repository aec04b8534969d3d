/*
 * Plays the character and player growth panels from fade-in to closing, and tests the growth log
 * by itself. A panel fades in, counts the experience, raises level-ups and then shows a
 * confirmation. A tap during the count skips to the end, and a tap after it closes the panel,
 * which completes the play task and destroys the object. The log takes its lines from a queue at
 * its own pace, so the tests wait for it separately from the count. Time passes only through the
 * frames that a test runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/reactive/Operators.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "src/battle/hud/result/views/BattleResultCharacterGrowthView.h"
#include "src/battle/hud/result/views/BattleResultGrowthLogItemView.h"
#include "src/battle/hud/result/views/BattleResultGrowthLogView.h"
#include "src/battle/hud/result/views/BattleResultPlayerGrowthView.h"
#include "tests/battle/resultviews/ResultViewsFixture.h"
#include "tests/testing/TemplateCatalog.h"

namespace Orvik::Testing {
namespace {

using Battle::AbstractGrowthView;
using Battle::BattleResultCharacterGrowthView;
using Battle::BattleResultGrowthLogItemView;
using Battle::BattleResultGrowthLogView;
using Battle::BattleResultPlayerGrowthView;
using Battle::LevelUpEffect;
using Platform::Core::GameObject;

constexpr const char* GrowthCharacterId = "42a9a3af-c89a-40f4-80d2-b0a2a432fb37";  // a shipped survivor

// The growth panels over a log whose lines fade in and out in 0.1 s, on the shipped catalog.
class GrowthViewTest : public ResultViewsFixture {
protected:
    // The template catalog is created after the base setup and released after the base teardown,
    // so it outlives the objects the fixture cleans up.
    void SetUp() override {
        ResultViewsFixture::SetUp();
        catalog = std::make_unique<TemplateCatalog>();
    }
    void TearDown() override {
        ResultViewsFixture::TearDown();
        catalog.reset();
    }

    // The fields both panels share.
    void Author(AbstractGrowthView& panel) {
        // Parents the texts, gauge, effect, confirmation and button to the panel, so that they go
        // when the panel is destroyed.
        auto* go = panel.gameObject();
        panel.fader = MakeFader(go, 0.1f);
        panel.currentExpText = MakeText("Current", go);
        panel.nextExpText = MakeText("Next", go);
        panel.levelText = MakeText("Level", go);
        panel.expGaugeImage = MakeImage("Gauge", go);
        // The tests' frame counts rest on these values: a fade of 0.1 s, a count of 1 s and a
        // level-up effect that lives for 1 s.
        panel.animationDuration = 1.0f;
        panel.tweenPower = 2.0f;
        auto* effect = Child("LevelUpEffect", go)->AddComponent<LevelUpEffect>();
        effect->text = MakeText("Text", effect->gameObject());
        // This one serves as the template that the panel copies for each level-up. It stays under
        // the panel, so Effects() has to leave it out.
        panel.levelUpEffect = effect;
        panel.confirmation = Child("Confirmation", go);
        panel.levelUpEffectDestroyTime = 1.0f;
        panel.tapButton = MakeButton("Tap", go);
    }

    BattleResultCharacterGrowthView* MakeCharacterPanel() {
        auto* panel = Child("CharacterGrowth")->AddComponent<BattleResultCharacterGrowthView>();
        Author(*panel);
        panel->characterNameText = MakeText("Name", panel->gameObject());
        panel->logView = MakeLog(panel->gameObject());
        return panel;
    }

    // Puts the same change into the character and the player experience, so one helper serves both
    // panels.
    static SharedModels::PlayerGrowth Growth(SharedModels::IntChange exp) {
        SharedModels::PlayerGrowth growth;
        growth.CharacterId = GrowthCharacterId;
        growth.CharacterExpChange = exp;
        growth.PlayerExpChange = exp;
        return growth;
    }

    // The texts of the effect copies now under the panel (not the template).
    static std::vector<std::string> Effects(AbstractGrowthView* panel) {
        std::vector<std::string> shown;
        // The search includes inactive objects. Copies already marked for destruction are skipped,
        // so an effect counts as gone as soon as its removal is requested.
        for (auto* effect : panel->gameObject()->GetComponentsInChildren<LevelUpEffect>(true)) {
            if (effect != panel->levelUpEffect.get() && !effect->IsDestroyRequested()) shown.push_back(TextOf(effect->text.get()));
        }
        return shown;
    }
    std::unique_ptr<TemplateCatalog> catalog;
};

TEST_F(GrowthViewTest, ACharacterGrowthOverOneLevelShowsBothLevelsWithItsLogAndSkillPoints) {
    // The second list holds the skill points gained on reaching each level, so level 2 gives 3 and
    // adds a third line to the log.
    auto resolver = std::make_shared<ResultViewsResolver>(std::vector<int>{0, 100, 200}, std::vector<int>{0, 3, 0});
    auto* panel = MakeCharacterPanel();
    // Raised above the usual two, so that the early lines are still there when all three are
    // compared.
    panel->logView->maxLines = 5;
    int levelUps = 0;
    // The subscription is tied to the panel and ends with it.
    Platform::Reactive::AddTo(panel->OnCharacterLevelUp().Subscribe([&](auto) { ++levelUps; }), panel);

    auto play = panel->Play(Growth({90, 130}), resolver, resolver->table);
    ASSERT_TRUE(RunUntil([&] { return panel->fader->Visible(); }, 60));
    EXPECT_FALSE(panel->levelUpEffect->gameObject()->activeSelf()) << "the template stays off";
    EXPECT_FALSE(panel->confirmation->activeSelf());
    EXPECT_EQ(TextOf(panel->levelText.get()), "1");
    EXPECT_EQ(TextOf(panel->currentExpText.get()), "90");
    EXPECT_EQ(TextOf(panel->nextExpText.get()), "100");
    EXPECT_FALSE(TextOf(panel->characterNameText.get()).empty());

    ASSERT_TRUE(RunUntil([&] { return panel->confirmation->activeSelf(); }, 120));
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(TextOf(panel->levelText.get()), "2");
    // After the level-up the texts count from the start of the new level: 130 - 100 = 30, out of a
    // span of 100.
    EXPECT_EQ(TextOf(panel->currentExpText.get()), "30");
    EXPECT_EQ(TextOf(panel->nextExpText.get()), "100");
    EXPECT_NEAR(panel->expGaugeImage->fillAmount(), 0.3f, 1e-5f);
    EXPECT_EQ(Effects(panel), std::vector<std::string>{"1 > 2"});
    // The confirmation does not wait for the log, whose lines come one by one, so the third may
    // still be on its way here.
    ASSERT_TRUE(RunUntil([&] { return panel->logView->Lines().size() == 3; }, 120));
    EXPECT_EQ(LogLines(panel->logView.get()), (std::vector<std::string>{"Exp +40", "Level up 1 → 2", "3スキルポイントを獲得"}));

    RunFrames(60);
    EXPECT_TRUE(Effects(panel).empty()) << "the effect object goes whole after its time";
    // A finished count does not end the task. It stays open until the confirming tap.
    EXPECT_FALSE(play.IsCompleted());
    panel->tapButton->Press();
    Await(play, 60);
    RunFrames(1);
    // The panel destroys itself on closing. The extra frame lets that take effect before the
    // lookup by name.
    EXPECT_EQ(GameObject::Find("CharacterGrowth"), nullptr);
}

TEST_F(GrowthViewTest, AJumpOfThreeLevelsRaisesThreeLevelUpsAndOneVoice) {
    // From 5 to 35 passes the starts at 10, 20 and 30. Levels 2 and 4 give 1 and 2 points and
    // level 3 gives none, so the log gets one experience line, three level lines and two point
    // lines: six in all.
    auto resolver = std::make_shared<ResultViewsResolver>(std::vector<int>{0, 10, 20, 30, 40}, std::vector<int>{0, 1, 0, 2, 0});
    auto* panel = MakeCharacterPanel();
    panel->logView->maxLines = 9;
    int levelUps = 0;
    int voices = 0;
    Platform::Reactive::AddTo(panel->OnCharacterLevelUp().Subscribe([&](auto) { ++levelUps; }), panel);
    // The presenter voices the first level-up of a panel only.
    Platform::Reactive::AddTo(panel->OnCharacterLevelUp().First().Subscribe([&](auto) { ++voices; }), panel);

    auto play = panel->Play(Growth({5, 35}), resolver, resolver->table);
    ASSERT_TRUE(RunUntil([&] { return panel->fader->Visible(); }, 60));
    // Ten frames are well short of the one-second count, so the tap falls in the middle of it and
    // works as a skip and not as the closing tap.
    RunFrames(10);
    panel->tapButton->Press();  // the skip: the next frame lands on the end, three levels at once
    RunFrames(1);
    EXPECT_EQ(levelUps, 3);
    EXPECT_EQ(voices, 1);
    EXPECT_EQ(TextOf(panel->levelText.get()), "4");
    EXPECT_EQ(Effects(panel), (std::vector<std::string>{"1 > 2", "2 > 3", "3 > 4"}));
    EXPECT_TRUE(panel->confirmation->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return panel->logView->Lines().size() == 6; }, 300));
    EXPECT_EQ(LogLines(panel->logView.get()), (std::vector<std::string>{"Exp +30", "Level up 1 → 2", "1スキルポイントを獲得",
                                                                         "Level up 2 → 3", "Level up 3 → 4", "2スキルポイントを獲得"}));
    panel->tapButton->Press();
    Await(play, 60);
}

TEST_F(GrowthViewTest, NoGainStillCountsAndLogsANoughtWithoutLevelUps) {
    auto resolver = std::make_shared<ResultViewsResolver>(std::vector<int>{0, 100, 200});
    auto* panel = MakeCharacterPanel();
    int levelUps = 0;
    Platform::Reactive::AddTo(panel->OnCharacterLevelUp().Subscribe([&](auto) { ++levelUps; }), panel);
    auto play = panel->Play(Growth({150, 150}), resolver, resolver->table);
    ASSERT_TRUE(RunUntil([&] { return panel->fader->Visible(); }, 60));
    // Half of the one-second count. A panel that cut the count short when nothing was gained would
    // already show its confirmation.
    RunFrames(30);
    EXPECT_FALSE(panel->confirmation->activeSelf()) << "the count runs its whole second";
    ASSERT_TRUE(RunUntil([&] { return panel->confirmation->activeSelf(); }, 60));
    EXPECT_EQ(levelUps, 0);
    EXPECT_EQ(LogLines(panel->logView.get()), std::vector<std::string>{"Exp +0"});
    panel->tapButton->Press();
    Await(play, 60);
}

TEST_F(GrowthViewTest, ThePlayerPanelShowsTheProfileCountsAndClosesWithoutALog) {
    auto resolver = std::make_shared<ResultViewsResolver>(std::vector<int>{0, 100, 200});
    auto* panel = Child("PlayerGrowth")->AddComponent<BattleResultPlayerGrowthView>();
    Author(*panel);
    panel->playerNameText = MakeText("Name", panel->gameObject());
    Await(panel->SetPlayerProfile("Player One", "icon", "frame"), 10);
    EXPECT_EQ(TextOf(panel->playerNameText.get()), "Player One");
    int levelUps = 0;
    Platform::Reactive::AddTo(panel->OnPlayerLevelUp().Subscribe([&](auto) { ++levelUps; }), panel);

    // 90 to 230 crosses 100 and 200, which makes two level-ups and ends on the top level.
    auto play = panel->Play(Growth({90, 230}), resolver);
    // No frame has run since Play(), so the start values must be written during the call itself.
    EXPECT_EQ(TextOf(panel->levelText.get()), "1") << "drawn before the fade-in";
    ASSERT_TRUE(RunUntil([&] { return panel->fader->Visible(); }, 60));
    RunFrames(12);  // faded in: the tap target takes input
    panel->tapButton->Press();
    RunFrames(1);
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(TextOf(panel->levelText.get()), "3");
    EXPECT_FLOAT_EQ(panel->expGaugeImage->fillAmount(), 1.0f) << "the top level is full";
    panel->tapButton->Press();
    Await(play, 60);
    RunFrames(1);
    EXPECT_EQ(GameObject::Find("PlayerGrowth"), nullptr);
}

TEST_F(GrowthViewTest, LogLinesComeOneAtATimeAndTheLogHoldsTwo) {
    auto* log = MakeLog(root);
    std::vector<float> appeared;
    // Refs and not plain pointers, because a Ref turns false once its object is destroyed. The
    // last checks use this to tell removed lines from kept ones.
    std::vector<Platform::Core::Ref<BattleResultGrowthLogItemView>> seen;
    for (int i = 1; i <= 5; ++i) log->AddLog("line " + std::to_string(i));
    // Looks at the log after each single frame, noting when a line first appears and that there
    // are never more than two. The 300 frames are a limit in case lines stop coming.
    for (int frame = 0; frame < 300 && seen.size() < 5; ++frame) {
        RunFrames(1);
        for (const auto& line : log->Lines()) {
            bool known = false;
            for (const auto& s : seen) known = known || s == line;
            if (!known) {
                seen.push_back(line);
                appeared.push_back(Platform::Core::Time::unscaledTime());
            }
        }
        EXPECT_LE(log->Lines().size(), 2u);
    }
    ASSERT_EQ(seen.size(), 5u);
    // Neighbouring lines must be at least 0.3 s apart. The small allowance covers float error from
    // subtracting summed frame times.
    for (size_t i = 1; i < appeared.size(); ++i) EXPECT_GE(appeared[i] - appeared[i - 1], 0.3f - 1e-4f) << i;
    EXPECT_EQ(LogLines(log), (std::vector<std::string>{"line 4", "line 5"}));
    // The lines taken out fade out and go.
    RunFrames(30);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(seen[i]) << "line " << i + 1;
    EXPECT_TRUE(seen[3]);
    EXPECT_FLOAT_EQ(seen[4]->layoutElement->preferredHeight, 40.0f);
}

TEST_F(GrowthViewTest, BareLinesWithoutAFadeOrALayoutElementKeepThePace) {
    // The second argument asks for lines that have neither a fader nor a layout element. The log
    // must still add and drop them, so of three lines the last two remain.
    auto* log = MakeLog(root, true);
    for (int i = 1; i <= 3; ++i) log->AddLog("line " + std::to_string(i));
    ASSERT_TRUE(RunUntil([&] { return LogLines(log) == std::vector<std::string>{"line 2", "line 3"}; }, 120));
}

TEST_F(GrowthViewTest, ALineOpensItsHeightBeforeItFadesIn) {
    auto* log = MakeLog(root);
    log->AddLog("only");
    // Two frames are enough for the line to exist, but not for its height to reach the full 40.
    RunFrames(2);
    ASSERT_EQ(log->Lines().size(), 1u);
    auto* line = log->Lines().front().get();
    EXPECT_LT(line->layoutElement->preferredHeight, 40.0f);
    EXPECT_FALSE(line->fader->Visible());
    ASSERT_TRUE(RunUntil([&] { return line->fader->Visible(); }, 60));
    // By the time the line is visible its space is fully open, so the text does not fade in while
    // the layout is still moving.
    EXPECT_FLOAT_EQ(line->layoutElement->preferredHeight, 40.0f);
}

}  // namespace
}  // namespace Orvik::Testing
