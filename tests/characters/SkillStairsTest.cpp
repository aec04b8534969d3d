/*
 * Plays the skill stairs screen from end to end: learning, levelling, a refused request, resetting
 * and entering with or without a character. StartWith prepares the player and subscribes to the
 * cache and currency signals, then Enter loads the scene and waits for its presenter. The static
 * accessors look the live view up through that presenter, so they work only after Enter has
 * succeeded. Tests compare three things: what the view shows, which cloud functions were called,
 * and which signals fired in which order.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/reactive/Disposables.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneReference.h"
#include "services/backend/ServerApi.h"
#include "src/app/App.h"
#include "src/app/AppInstaller.h"
#include "src/characters/skillstairs/SkillStairsPresenter.h"
#include "src/characters/skillstairs/SkillStairsSceneRoot.h"
#include "src/characters/skillstairs/SkillStairsSceneToken.h"
#include "src/characters/skillstairs/SkillStairsScenes.h"
#include "src/characters/skillstairs/SkillStairsView.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/repositories/ICharacterRepository.h"
#include "tests/characters/SkillScreenFixture.h"

namespace Orvik::Testing {
namespace stairs {

using Characters::SkillStairsSidePanel;
using Characters::SkillStairsStep;
using Characters::SkillStairsView;
using RemoteAPI::ApiCacheClearType;

// Aoi's shipped stairs: step 0 offers Caretaker and Silent Steps (1, 2, 3 points a level), step 1
// Tenacity and Hideaway (2, 3), step 2 Fighting Spirit (3).
class SkillStairsTest : public SkillScreenFixture {
protected:
    void SetUp() override {
        SkillScreenFixture::SetUp();
        // Gives Enter a scene to come from, and the screen one to go back to when it cannot show a
        // character.
        previous = AddScene("Previous");
    }
    void TearDown() override {
        // The callbacks write to this fixture's members, so the subscriptions go before the
        // application is torn down.
        watches.clear();
        SkillScreenFixture::TearDown();
    }

    // Boots with Aoi owned, on `points` skill points, and watches the caches and the currency signal.
    void StartWith(int points, const Steps& steps = {}) {
        Start();
        Grant({Aoi});
        SetPoints(Aoi, points);
        // Without steps no stairs entry is written at all, which is the state of a player who has
        // never learned a skill.
        if (!steps.empty()) SetStairs({{Aoi, steps}});
        // The container is there only once the application has booted, so this must follow Start.
        // Subscribing last also keeps what boot and login signal out of the records.
        auto& app = *Platform::Scenes::SceneContext::ApplicationContainer();
        watches.push_back(app.Resolve<RemoteAPI::ApiCacheController>()->OnCleared().Subscribe(
            [this](ApiCacheClearType type) { cleared.push_back(type); }));
        watches.push_back(app.Resolve<Platform::Reactive::Subject<Platform::Reactive::Unit>>(AppInstaller::OnCurrencyChangedId)
                              ->Subscribe([this](const Platform::Reactive::Unit&) { ++currencyChanged; }));
    }
    // Enters the scene from another one, with a token naming `characterId`, or none.
    Characters::SkillStairsPresenter* Enter(std::optional<std::string> characterId = std::string(Aoi)) {
        auto first = App::LoadMainScene(Platform::Scenes::SceneReference(previous));
        EXPECT_TRUE(RunUntilDone(first));
        // Stays null when no character is named, so the scene is loaded without a token.
        std::shared_ptr<ISceneLoadToken> token;
        if (characterId) {
            auto t = std::make_shared<Characters::SkillStairsSceneToken>();
            t->SelectedCharacterId = CharacterId(*characterId);
            token = t;
        }
        auto load = App::LoadMainScene(Platform::Scenes::SceneReference(Characters::SkillStairsScenes::SceneAddress), TransitionType::Dissolve, token);
        if (!RunUntilDone(load)) return nullptr;
        // A finished load does not mean the presenter has started, and the view is filled only by
        // then. Callers check the result for null before they use the accessors.
        RunUntil([] { return Presenter() && Presenter()->Started(); });
        Settle(30);
        return Presenter();
    }
    static Characters::SkillStairsPresenter* Presenter() {
        // A root on its way out can still be live after a scene change, so it is skipped, as is
        // one that has no presenter yet.
        for (auto* root : Live<Characters::SkillStairsSceneRoot>())
            if (!root->gameObject()->IsDestroyRequested() && root->Presenter()) return root->Presenter();
        return nullptr;
    }
    // The reference belongs to the scene now loaded. Fetch it again after loading another.
    static SkillStairsView& View() { return *Presenter()->view.get(); }
    static SkillStairsStep& StepView(int k) { return *View().stepViews.at(static_cast<std::size_t>(k)).get(); }
    static SkillStairsSidePanel& Panel() { return *View().sidePanel.get(); }
    static Characters::SkillIcon& Icon(int step, int k) { return *StepView(step).icons.at(static_cast<std::size_t>(k)).get(); }
    void TapIcon(int step, int k) {
        Tap(Icon(step, k).selectButton.get());
        Settle(30);  // the panel's fade
    }
    // Runs a request to its end: the loading overlay gone.
    void Send(Platform::UI::Button* button) {
        // Returns after a fixed run of frames whether or not a request went out, so a test has to
        // check Calls for itself.
        Tap(button);
        Settle(180);
    }
    // The number on the screen. It hides the base class's Points, which reads the stored value
    // from the server, so a test here compares what the player sees.
    std::string Points() const { return View().characterProfile->skillPoint->text(); }
    static std::vector<std::string> Rows() {
        std::vector<std::string> titles;
        // Rows the panel does not need are switched off and not removed, so only active ones
        // count.
        for (const auto& row : Panel().skillDetails)
            if (row->gameObject()->activeSelf()) titles.push_back(row->title->text());
        return titles;
    }

    std::string previous;
    std::vector<Platform::Reactive::DisposablePtr> watches;
    std::vector<ApiCacheClearType> cleared;
    int currencyChanged = 0;
};

// Caretaker at level 1 of 3 gives all three states at once: step 0 is learned but not at its top,
// so step 1 stays locked although there are points to spend.
TEST_F(SkillStairsTest, LockedLearnableAndLearnedStepsOpenThePanelTheirWay) {
    StartWith(5, {{Caretaker, 1}});
    ASSERT_NE(Enter(), nullptr);
    EXPECT_EQ(View().characterProfile->characterName->text(), "葵");
    EXPECT_EQ(Points(), "5");
    EXPECT_TRUE(View().resetButton->interactable());
    // Three steps shown; step 0 learned, step 1 waits for it, step 2 is the last.
    EXPECT_TRUE(StepView(2).gameObject()->activeSelf());
    EXPECT_FALSE(StepView(3).gameObject()->activeSelf());
    EXPECT_FALSE(StepView(0).numberLockImage->activeSelf());
    EXPECT_FALSE(StepView(0).releasableText->activeSelf());
    EXPECT_TRUE(StepView(1).numberLockImage->activeSelf());
    EXPECT_FALSE(StepView(1).numberBackgroundEffect->activeSelf());
    EXPECT_FLOAT_EQ(StepView(0).foreLineImage->fillAmount(), 0.0f);
    // The line leads on to a following step, and step 2 has none.
    EXPECT_FALSE(StepView(2).backLineImage->gameObject()->activeSelf());
    EXPECT_TRUE(Icon(1, 0).grayImage->activeSelf());
    EXPECT_FALSE(Icon(0, 0).grayImage->activeSelf());
    EXPECT_TRUE(Icon(0, 1).grayImage->activeSelf());  // not learned, and its step no longer learnable
    EXPECT_EQ(Icon(0, 0).skillLevel->text(), "1/3");

    struct Case {
        const char* name;
        int step, icon;
        std::vector<std::string> rows;
        bool stepper, learnShown, costShown;
        const char* hint;
    };
    // A null hint means that the whole attention area is hidden. The cases share one screen, so
    // each must end with the panel closed.
    const Case cases[] = {
        {"a locked step: greyed candidates, no cost, the previous group named", 1, 1, {"粘り腰", "隠れ身"}, false, true, false,
         "グループ1を最大まで強化することで習得出来ます"},
        {"the learned skill below its maximum: level-up mode", 0, 0, {"介抱上手"}, true, false, false, nullptr},
        {"the other candidate of a learned step: the step, already learned", 0, 1, {"介抱上手", "忍び足"}, false, true, false,
         "習得済みです"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TapIcon(c.step, c.icon);
        EXPECT_EQ(Rows(), c.rows);
        // Both candidates of the step light up, whichever of them was tapped.
        for (auto* icon : {&Icon(c.step, 0), &Icon(c.step, 1)}) EXPECT_TRUE(icon->groundAnimation->activeSelf());
        EXPECT_EQ(Panel().levelStepper->gameObject()->activeSelf(), c.stepper);
        EXPECT_EQ(Panel().learnButton->gameObject()->activeSelf(), c.learnShown);
        // Holds in all three cases: where the learn button is shown, the step is either locked or
        // already learned.
        EXPECT_FALSE(Panel().learnButton->interactable());
        EXPECT_EQ(Panel().stepUpPoint->gameObject()->activeSelf(), c.costShown);
        EXPECT_EQ(Panel().attentionRoot->activeSelf(), c.hint != nullptr);
        if (c.hint) EXPECT_EQ(Panel().attentionText->text(), c.hint);
        if (c.step == 1) EXPECT_TRUE(Panel().skillDetails[0]->icon->grayImage->activeSelf());
        // The row scrolls to the tapped step: index / (steps - 1), within a second.
        RunFrames(40);
        // Step 1 of three gives 1 / 2.0 = 0.5 and step 0 gives 0. The float divisor matters, as 1
        // / 2 in integers would be 0.
        EXPECT_NEAR(View().scrollRect->horizontalNormalizedPosition(), c.step / 2.0f, 0.002f);
        // Back clears every highlight.
        Tap(Panel().backButton.get());
        Settle(30);
        EXPECT_FALSE(Icon(c.step, 0).groundAnimation->activeSelf());
    }
}

TEST_F(SkillStairsTest, LearningSendsLevelOneForThePreselectedCandidateAndPlaysItsEffect) {
    // One point is exactly the price of Caretaker's first level, so the purchase leaves 0.
    StartWith(1);
    ASSERT_NE(Enter(), nullptr);
    EXPECT_FALSE(View().resetButton->interactable());  // nothing learned
    EXPECT_TRUE(StepView(0).releasableText->activeSelf());
    // Tapping the second candidate preselects the first; learning it costs its first level's point.
    TapIcon(0, 1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"介抱上手", "忍び足"}));
    EXPECT_TRUE(Panel().skillDetails[0]->selectFrame->activeSelf());
    EXPECT_FALSE(Panel().skillDetails[1]->selectFrame->activeSelf());
    EXPECT_EQ(Panel().stepUpPoint->text->text(), "1");
    EXPECT_EQ(Panel().attentionText->text(), "グループ内でスキルは一つしか習得できません");
    EXPECT_TRUE(Panel().learnButton->interactable());
    // Choosing the other row selects it.
    Tap(Panel().skillDetails[1]->button.get());
    EXPECT_TRUE(Panel().skillDetails[1]->selectFrame->activeSelf());
    // Back to the first row, so the request must carry Caretaker and not the row chosen in
    // between.
    Tap(Panel().skillDetails[0]->button.get());

    Tap(Panel().learnButton.get());
    // No frame has run since the tap, so the highlights must be cleared within the click itself.
    EXPECT_FALSE(Icon(0, 0).groundAnimation->activeSelf());  // highlights go before the request
    // Waits only for the request to leave. Settling to the end here could let the one-second
    // effect come and go unseen.
    ASSERT_TRUE(RunUntil([&] { return !Calls("GrowthSkillStairs").empty(); }));
    const auto call = Calls("GrowthSkillStairs")[0];
    EXPECT_EQ(call["CharacterId"], Aoi);
    EXPECT_EQ(call["SkillId"], Caretaker);
    EXPECT_EQ(call["Level"], 1);
    // The effect lives under the learned icon for a second; the line stays, the skill is not at its top.
    ASSERT_TRUE(RunUntil([&] { return Icon(0, 0).transform()->Find("UnlockAnimation(Clone)") != nullptr; }));
    // Long enough to outlast the effect, which must remove itself.
    RunFrames(90);
    EXPECT_EQ(Icon(0, 0).transform()->Find("UnlockAnimation(Clone)"), nullptr);
    EXPECT_FLOAT_EQ(StepView(0).foreLineImage->fillAmount(), 0.0f);
    EXPECT_EQ(Icon(0, 0).skillLevel->text(), "1/3");
    EXPECT_EQ(Points(), "0");
    EXPECT_TRUE(View().resetButton->interactable());
    // Comparing the whole list also rules out a second or an unrelated cache clear.
    EXPECT_EQ(cleared, (std::vector<ApiCacheClearType>{ApiCacheClearType::SkillStairsUpdated}));
    // Learning is paid in skill points, which do not count as currency.
    EXPECT_EQ(currencyChanged, 0);
}

// From level 1, level 2 costs 2 points and level 3 costs 3, so the 5 points are just enough and
// end at 0.
TEST_F(SkillStairsTest, LevellingToTheTopSendsTheTargetLevelThenOpensTheNextStep) {
    StartWith(5, {{Caretaker, 1}});
    ASSERT_NE(Enter(), nullptr);
    TapIcon(0, 0);
    auto& stepper = *Panel().levelStepper.get();
    EXPECT_EQ(stepper.beforeLevel->text(), "1");
    // The stepper opens with its target on the current level: nothing to pay, nothing to take
    // back, and so nothing to confirm.
    EXPECT_EQ(stepper.afterLevel->text(), "1");
    EXPECT_EQ(stepper.needSkillPoint->text->text(), "0");
    EXPECT_FALSE(stepper.levelDown->interactable());
    EXPECT_FALSE(Panel().levelUpButton->interactable());
    Tap(stepper.levelUp.get());
    Tap(stepper.levelUp.get());
    EXPECT_EQ(stepper.afterLevel->text(), "3");
    EXPECT_EQ(stepper.needSkillPoint->text->text(), "5");  // 2 + 3
    EXPECT_FALSE(stepper.levelUp->interactable());
    EXPECT_TRUE(Panel().levelUpButton->interactable());

    Tap(Panel().levelUpButton.get());
    ASSERT_TRUE(RunUntil([&] { return !Calls("GrowthSkillStairs").empty(); }));
    // The level sent is the target, not the number of levels added: two presses from level 1 send
    // 3.
    EXPECT_EQ(Calls("GrowthSkillStairs")[0]["Level"], 3);
    // The line fills over a second, then the next number unlocks and the stairs are redrawn.
    ASSERT_TRUE(RunUntil([&] { return StepView(0).foreLineImage->fillAmount() > 0.0f; }));
    // Stops inside the one-second fill, where the line must be part full and the next step still
    // locked. This pins the order: line first, then unlock.
    RunFrames(20);
    EXPECT_LT(StepView(0).foreLineImage->fillAmount(), 1.0f);
    EXPECT_TRUE(StepView(1).numberLockImage->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return !StepView(1).numberLockImage->activeSelf(); }, 120));
    Settle(30);
    EXPECT_FLOAT_EQ(StepView(0).foreLineImage->fillAmount(), 1.0f);
    // The step below is now at its top, so this one can be learned.
    EXPECT_TRUE(StepView(1).releasableText->activeSelf());
    EXPECT_EQ(Icon(0, 0).skillLevel->text(), "3/3");
    EXPECT_EQ(Points(), "0");
}

TEST_F(SkillStairsTest, ARefusedGrowthRedrawsTheStairsUnchangedWithoutADialog) {
    StartWith(3);
    ASSERT_NE(Enter(), nullptr);
    // Changes only the server. The screen has already loaded 3 points and still lets the learn
    // button be pressed, so the refusal has to come from the server.
    SetPoints(Aoi, 0);  // spent elsewhere meanwhile
    TapIcon(0, 0);
    Send(Panel().learnButton.get());
    // The request did go out, so it was not stopped on the client.
    ASSERT_EQ(Calls("GrowthSkillStairs").size(), 1u);
    EXPECT_TRUE(log->Contains("INSUFFICIENT_SKILL_POINT"));
    EXPECT_EQ(Question(), nullptr);
    EXPECT_EQ(Icon(0, 0).skillLevel->text(), "0/3");
    // The 0 comes from the server, so the refusal made the screen load the points again and not
    // redraw its old 3.
    EXPECT_EQ(Points(), "0");
    EXPECT_FALSE(View().resetButton->interactable());
}

TEST_F(SkillStairsTest, ResetAsksForThePriceAndClearsInOrderOnlyWhenConfirmed) {
    // Caretaker at level 3 cost 1 + 2 + 3 and Hideaway at level 1 cost 2. Starting from 0 points,
    // whatever shows after the reset is the refund.
    StartWith(0, {{Caretaker, 3}, {Hideaway, 1}});
    const auto id = PlayerId();
    backend->RunServer([&](Services::Backend::ServerApi& server) { server.AddVirtualCurrency(id, "FS", 100); });
    ASSERT_NE(Enter(), nullptr);
    Tap(View().resetButton.get());
    ASSERT_TRUE(RunUntil([] { return Question() != nullptr; }));
    EXPECT_EQ(Question()->titleText->text(), "スキルリセット");
    EXPECT_EQ(Question()->messageText->text(), "神玉を50個消費してリセットしますか？");
    Answer(false);
    // Declining must leave no trace: no request and no cache cleared.
    EXPECT_TRUE(Calls("ResetSkillStairs").empty());
    EXPECT_TRUE(cleared.empty());

    // The declined dialog may still be fading out here, and Answer picks the newest one.
    Tap(View().resetButton.get());
    Answer(true);
    Settle(120);
    EXPECT_EQ(Calls("ResetSkillStairs"), (std::vector<nlohmann::ordered_json>{{{"CharacterId", Aoi}}}));
    // The order is part of the check, since equal vectors need the same elements in the same
    // places.
    EXPECT_EQ(cleared, (std::vector<ApiCacheClearType>{ApiCacheClearType::Purchased, ApiCacheClearType::SkillStairsUpdated,
                                                       ApiCacheClearType::SkillSlotUpdated}));
    // A reset is paid in currency, so here the signal fires, and only once.
    EXPECT_EQ(currencyChanged, 1);
    EXPECT_EQ(Icon(0, 0).skillLevel->text(), "0/3");
    EXPECT_EQ(Points(), "8");  // 1 + 2 + 3 and 2 back
    EXPECT_FALSE(View().resetButton->interactable());
    EXPECT_EQ(Icon(0, 0).transform()->Find("UnlockAnimation(Clone)"), nullptr);  // no performance
}

TEST_F(SkillStairsTest, AFreeResetStillAsks) {
    // The client reads title data once for its life: the price is set before it starts.
    backend->RunServer([&](Services::Backend::ServerApi& server) {
        server.SetTitleData("SkillStairsResetPrice", std::string(R"({"CurrencyType":"TS","Price":0})"));
    });
    Start();
    Grant({Aoi});
    // The reset button is interactable only when something has been learned. Without this step the
    // tap would do nothing and no question would open.
    SetStairs({{Aoi, {{Caretaker, 1}}}});
    ASSERT_NE(Enter(), nullptr);
    Tap(View().resetButton.get());
    ASSERT_TRUE(RunUntil([] { return Question() != nullptr; }));
    // A price of 0 neither skips the question nor changes its wording. Only the number differs.
    EXPECT_EQ(Question()->messageText->text(), "神玉を0個消費してリセットしますか？");
    Answer(false);
}

TEST_F(SkillStairsTest, WithoutATokenTheFirstListedCharacterShowsAndAnUnknownOneGoesBack) {
    StartWith(0);
    // The empty value must be passed explicitly, because Enter's default argument names Aoi.
    ASSERT_NE(Enter(std::nullopt), nullptr);
    auto repository = Platform::Scenes::SceneContext::ApplicationContainer()->Resolve<Repository::ICharacterRepository>();
    const auto all = Await(repository->GetAll());
    ASSERT_FALSE(all.empty());
    // Compared with the repository's own first entry, so the test does not depend on which
    // character is listed first.
    EXPECT_EQ(View().characterProfile->characterName->text(), all.front().DisplayName());

    // Loaded by hand and not through Enter, which waits for a started presenter, while this visit
    // should end back in the previous scene.
    auto first = App::LoadMainScene(Platform::Scenes::SceneReference(previous));
    ASSERT_TRUE(RunUntilDone(first));
    auto token = std::make_shared<Characters::SkillStairsSceneToken>();
    // Well formed, but the id of no character.
    token->SelectedCharacterId = CharacterId("11111111-2222-4333-8444-555555555555");
    auto load = App::LoadMainScene(Platform::Scenes::SceneReference(Characters::SkillStairsScenes::SceneAddress), TransitionType::Dissolve, token);
    ASSERT_TRUE(RunUntilDone(load));
    // The screen leaves by itself after its load has finished, so the scene name is polled.
    ASSERT_TRUE(RunUntil([&] { return app().CurrentSceneName() == "Previous"; }, 600));
    EXPECT_TRUE(log->Contains(Platform::Core::LogType::Error, "The skill stairs screen has no character"));
}

}  // namespace stairs
}  // namespace Orvik::Testing
