/*
 * Plays stories from entry to return and checks what the end flow does with them: whether the read
 * is sent, whether a reward dialog opens and which caches are cleared. A test usually calls Start,
 * enters with a scenario marked read or unread, taps to the end and then leaves either through the
 * dialog or without one. Evidence comes from the requests sent, the log, the recorded cache clears
 * and the overlay's texts. The reward check is also tested alone, on catalog models built by hand.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend/CatalogModels.h"
#include "platform/core/GameObject.h"
#include "platform/scenario/BacklogManager.h"
#include "platform/scenario/ScenarioUiManager.h"
#include "platform/scenes/SceneContext.h"
#include "platform/ui/Toggle.h"
#include "src/app/App.h"
#include "src/characters/story/AdvStoryUIView.h"
#include "src/data/Json.h"
#include "src/login/Authentication.h"
#include "src/models/CatalogItemModel.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/settings/SoundMasterData.h"
#include "src/shop/purchase/RewardConfirmationDialog.h"
#include "src/shop/purchase/RewardConfirmationListItem.h"
#include "src/sound/BGM.h"
#include "src/sound/BGMPlayer.h"
#include "src/ui/LoadingBarrierHandle.h"
#include "tests/characters/story/StoryFixture.h"

namespace Orvik::Testing {
namespace {

using Characters::StoryUIPresenter;
using Platform::Core::Ref;
using Platform::Scenario::ScenarioUiStatus;
using RemoteAPI::ApiCacheClearType;

class StoryTest : public StoryFixture {
protected:
    // Passes over a dialog that is already closing, so null means that none is open for the
    // player.
    static RewardConfirmationDialog* Dialog() {
        for (auto* dialog : Live<RewardConfirmationDialog>())
            if (!dialog->gameObject()->IsDestroyRequested()) return dialog;
        return nullptr;
    }
    // The search also returns inactive rows, so they are filtered out to count what is shown.
    static std::vector<RewardConfirmationListItem*> Rows(RewardConfirmationDialog& dialog) {
        std::vector<RewardConfirmationListItem*> rows;
        for (auto* row : dialog.listContentRoot->GetComponentsInChildren<RewardConfirmationListItem>(true))
            if (row->gameObject()->activeSelf()) rows.push_back(row);
        return rows;
    }
    // The end flow runs its course with no dialog on the way.
    bool BackWithoutDialog() {
        // Stays true once set, so a dialog that opens and closes again on the way is still
        // noticed.
        bool dialogSeen = false;
        const bool back = RunUntil([&] {
            dialogSeen = dialogSeen || Dialog() != nullptr;
            return !Engine() && !app().SceneHistory().empty() && app().SceneHistory().back().token == previousToken;
        });
        EXPECT_FALSE(dialogSeen);
        return back && BackInPrevious();
    }
    // Closes the reward dialog once it has filled, watching the overlay's texts until back.
    std::vector<std::string> CloseDialogAndReturn() {
        EXPECT_TRUE(RunUntil([] { return Dialog() != nullptr; }));
        // The dialog exists before its rows do, so it gets some frames to fill before it is
        // closed.
        Settle(60);
        auto* dialog = Dialog();
        if (!dialog) return {};
        dialog->closeButton->onClick.Invoke();
        // The watch has to start right after the click, because the texts appear while the rest of
        // the end flow runs.
        auto texts = RunWatchingBarrier([this] { return !Engine() && !app().SceneHistory().empty() && app().SceneHistory().back().token == previousToken; });
        EXPECT_TRUE(BackInPrevious());
        return texts;
    }
    // Goes through the client's API and its cache, not straight to the backend, so a stale answer
    // would show here. Tests search the returned text for a scenario id.
    std::string ScenarioStatus() {
        auto api = Platform::Scenes::SceneContext::ApplicationContainer()->Resolve<RemoteAPI::BackendUserReadOnlyDataAPI>();
        auto get = api->Get(RemoteAPI::APIContext(Authentication::Authentication::Instance()->CurrentSession()), "ScenarioStatus");
        EXPECT_TRUE(RunUntilDone(get));
        return get.GetResult();
    }
};

TEST_F(StoryTest, TheUnreadFirstScenarioPlaysByTapsThenMarksItReadShowsTheRewardAndReturns) {
    Start();
    auto* presenter = Enter(Scenario(Aoi01));
    ASSERT_NE(presenter, nullptr);
    EXPECT_TRUE(log->Contains("Presenter Show"));
    EXPECT_EQ(Engine()->messageText->text(), "祭りの前の晩、境内には提灯がずらりと並んでいた。");
    EXPECT_NE(Engine()->backgroundImage->loadedSprite(), nullptr);  // the shrine, through the addressable files
    EXPECT_TRUE(log->Contains("LoadAssets/Orvik/Scenarios/Files/Shrine"));
    // The opening page has no character on screen to check; the picture and speaker come with the
    // second page.
    TapPage();
    EXPECT_EQ(Engine()->speakerText->text(), "葵");
    EXPECT_NE(Engine()->characterImage->loadedSprite(), nullptr);
    EXPECT_TRUE(Calls("ReadScenario").empty()) << "nothing is sent while it plays";
    ASSERT_TRUE(TapToEnd());

    ASSERT_TRUE(RunUntil([] { return Dialog() != nullptr; }));
    // The dialog appears after the read has been sent, so by now the request must be there, and
    // just once.
    const auto calls = Calls("ReadScenario");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].value("ScenarioId", ""), Aoi01);
    EXPECT_EQ(calls[0].value("Status", ""), "Read");
    Settle(60);
    EXPECT_EQ(Rows(*Dialog()).size(), 1u);  // the title granted
    // The count has to be zero while the dialog is open. It becomes one after closing, which pins
    // the order of the two.
    EXPECT_FALSE(std::count(cleared.begin(), cleared.end(), ApiCacheClearType::RewardReceived)) << "cleared after the dialog";
    CloseDialogAndReturn();
    EXPECT_EQ(std::count(cleared.begin(), cleared.end(), ApiCacheClearType::RewardReceived), 1);
    EXPECT_FALSE(app().IsReviewRequest);  // a title is no skin
    EXPECT_NE(ScenarioStatus().find(Aoi01), std::string::npos);
    // Counted again after the return, so that closing the dialog or leaving the scene cannot send
    // a second read.
    EXPECT_EQ(Calls("ReadScenario").size(), 1u);
}

TEST_F(StoryTest, AScenarioReadBeforeReturnsWithNoCallAndNoDialog) {
    Start();
    // Marked as read, which is what makes the end flow skip both the request and the reward.
    ASSERT_NE(Enter(Scenario(Aoi01, true)), nullptr);
    ASSERT_TRUE(TapToEnd());
    ASSERT_TRUE(BackWithoutDialog());
    EXPECT_TRUE(Calls("ReadScenario").empty());
}

TEST_F(StoryTest, AFirstReadWithoutARewardClearsTheStatusesShowsNothingAndKeepsTheRewardCache) {
    Start();
    // This first query fills the cache with an answer that lacks the scenario. If the cache
    // outlived the read, the same query below would still lack it.
    EXPECT_EQ(ScenarioStatus().find(NoReward), std::string::npos);  // read once, so cached
    ASSERT_NE(Enter(Scenario(NoReward)), nullptr);
    ASSERT_TRUE(TapToEnd());
    ASSERT_TRUE(BackWithoutDialog());
    EXPECT_EQ(Calls("ReadScenario").size(), 1u);
    EXPECT_NE(ScenarioStatus().find(NoReward), std::string::npos) << "the cached statuses were dropped";
    EXPECT_FALSE(std::count(cleared.begin(), cleared.end(), ApiCacheClearType::RewardReceived));
}

// The back key and the skip toggle end a scenario into the same end flow, first read included.
TEST_F(StoryTest, TheBackKeyAndTheSkipToggleEndTheScenarioIntoTheEndFlow) {
    Start();
    struct Case {
        const char* scenario;
        bool skip;
        bool dialog;
    };
    // The two ways out are paired with different outcomes: back on a scenario with a reward, skip
    // on one without. Both are unread, so each must send its read.
    const Case cases[] = {{Aoi01, false, true}, {NoReward, true, false}};
    std::size_t reads = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skip ? "skip" : "back");
        ASSERT_NE(Enter(Scenario(c.scenario)), nullptr);
        if (c.skip) {
            Presenter()->UIView()->skipToggle->SetIsOn(true);
        } else {
            // The task is not awaited, because what matters is the end flow that the key sets off,
            // and that is followed by frames below.
            auto back = app().Back();
            (void)back;
        }
        RunFrames(1);
        EXPECT_TRUE(Engine()->IsEndScenario());
        if (c.dialog) {
            CloseDialogAndReturn();
        } else {
            ASSERT_TRUE(BackWithoutDialog());
        }
        // Both rounds share one session, so the expected count rises to 1 and then 2, and the
        // newest request has to belong to this round.
        EXPECT_EQ(Calls("ReadScenario").size(), ++reads);
        EXPECT_EQ(Calls("ReadScenario").back().value("ScenarioId", ""), c.scenario);
    }
}

TEST_F(StoryTest, TheTogglesDriveAutoPageBacklogAndHiddenWindow) {
    Start();
    // A scenario already read keeps rewards and dialogs out of a test that is about the controls.
    ASSERT_NE(Enter(Scenario(Aoi01, true)), nullptr);
    auto* view = Presenter()->UIView();
    auto* engine = Engine();
    EXPECT_FALSE(engine->IsEndScenario()) << "the skip toggle's first value did not end it";
    // Moves on to the second page, so that the backlog has two entries to show: the opening page
    // and this one.
    TapPage();
    view->backlogToggle->SetIsOn(true);
    EXPECT_EQ(engine->uiManager->Status(), ScenarioUiStatus::Backlog);
    EXPECT_EQ(engine->backlogManager->Entries().size(), 2u);
    view->backlogToggle->SetIsOn(false);
    EXPECT_EQ(engine->uiManager->Status(), ScenarioUiStatus::Default);
    view->hideWindowToggle->SetIsOn(true);
    EXPECT_FALSE(engine->uiManager->messageWindow->activeSelf());
    view->hideWindowToggle->SetIsOn(false);
    EXPECT_TRUE(engine->uiManager->messageWindow->activeSelf());
    // The text before auto mode is kept, so that a change without any tap proves the page turned
    // by itself.
    const auto shown = engine->messageText->text();
    view->autoToggle->SetIsOn(true);
    EXPECT_TRUE(engine->config.isAutoBrPage);
    ASSERT_TRUE(RunUntil([&] { return engine->messageText->text() != shown; }, 400));
    // Taps still work with auto mode on, and a page turned by itself in between does no harm, as
    // the helper checks the engine before each tap.
    ASSERT_TRUE(TapToEnd());
    ASSERT_TRUE(BackWithoutDialog());
}

TEST_F(StoryTest, WithoutDataOrWithoutAScenarioTheFallbackPlaysAndReturns) {
    Start();
    // Both rounds play the same fallback text but differ at the end: the record still has an id to
    // mark as read, while a missing scenario has none.
    for (bool withModel : {true, false}) {
        SCOPED_TRACE(withModel ? "a record without data" : "no scenario at all");
        ASSERT_NE(Enter(withModel ? Scenario(NoData) : nullptr), nullptr);
        EXPECT_EQ(Engine()->messageText->text(), "この思い出は、まだ言葉になっていない。");
        ASSERT_TRUE(TapToEnd());
        ASSERT_TRUE(BackWithoutDialog());
    }
    EXPECT_EQ(Calls("ReadScenario").size(), 1u) << "only the record is marked read";
}

TEST_F(StoryTest, ARefusedReadLogsItsStatusShowsNoDialogAndStillReturns) {
    Start();
    // Onibi's second scenario opens at level 5: the backend refuses a level-1 player.
    ASSERT_NE(Enter(Scenario(Onibi02)), nullptr);
    ASSERT_TRUE(TapToEnd());
    // The refusal comes after the story has been played, so it must not keep the player in the
    // scene.
    ASSERT_TRUE(BackWithoutDialog());
    EXPECT_EQ(Calls("ReadScenario").size(), 1u);
    EXPECT_TRUE(log->Contains("Status:error"));
    EXPECT_TRUE(log->Contains("LEVEL_NOT_ENOUGH"));
    EXPECT_FALSE(std::count(cleared.begin(), cleared.end(), ApiCacheClearType::RewardReceived));
}

TEST_F(StoryTest, MusicPausesForTheStoryAndPlaysAgainWhenTheViewGoes) {
    Start();
    auto* music = Platform::Core::GameObject::Create("Music")->AddComponent<Sound::BGM>();
    // Keeps the music from starting by itself, so the test decides when it plays.
    music->autoPlay = false;
    music->soundMasterData = std::make_shared<Sound::SoundMasterData>("Title", "Assets/Orvik/Sound/CueSheets/BGM", 1, "BGM_Title");
    // Entering the story changes scenes twice, and the music object has to outlive both changes
    // for playback to return.
    Platform::Core::Object::DontDestroyOnLoad(music->gameObject());
    music->Play();
    // Needs a player that has a sound, so a player that exists but was paused for the story counts
    // as not playing.
    const auto playing = [] {
        const auto players = Live<Sound::BGMPlayer>();
        return !players.empty() && players.front()->CurrentSound() != nullptr;
    };
    // Waits for the player to exist, which the lookup after it takes for granted.
    ASSERT_TRUE(RunUntil(playing));
    // The player outlives the scenes, as the application's music does.
    Platform::Core::Object::DontDestroyOnLoad(Live<Sound::BGMPlayer>().front()->gameObject());
    ASSERT_NE(Enter(Scenario(Aoi01, true)), nullptr);
    EXPECT_FALSE(playing());
    EXPECT_TRUE(Presenter()->UIView()->PausedMusic());
    ASSERT_TRUE(TapToEnd());
    ASSERT_TRUE(BackWithoutDialog());
    // Given frames to come true, since the music may take a while to start again.
    EXPECT_TRUE(RunUntil(playing));
}

// The skin check of a reward, on models as the catalog builds them.
TEST(StoryRewardCheckTest, ASkinOrABundleHoldingOrDrawingASkinAsksForAReview) {
    // The bundle flag adds empty bundle data, while contents and drop tables are passed separately
    // to the model, so a case can have either, both or neither.
    const auto item = [](const char* id, const char* itemClass, bool bundle, std::optional<CatalogItemModel::Items> contents = std::nullopt,
                         std::optional<std::vector<DropTableModel>> tables = std::nullopt) {
        Platform::Backend::CatalogItem catalogItem;
        catalogItem.ItemId = id;
        catalogItem.ItemClass = itemClass;
        if (bundle) catalogItem.Bundle = Platform::Backend::CatalogItemBundleInfo{};
        return std::make_shared<const CatalogItemModel>(catalogItem, nullptr, std::move(contents), std::move(tables));
    };
    // A drop table with a single node, so what it can draw is just the given item.
    const auto table = [](const char* id, std::shared_ptr<const CatalogItemModel> node) {
        DropTableModel model(id);
        model.AddNode({std::move(node), 1, 100.0f});
        return model;
    };
    const auto skin = item("skin", "Skin", false);
    const auto title = item("title", "Title", false);
    // Holds a title directly and reaches the skin through its table alone, so finding it takes
    // both a step into the bundle and a look at its tables.
    const auto nested = item("inner", "Ticket", true, CatalogItemModel::Items{title}, std::vector<DropTableModel>{table("DT_Skin", skin)});
    struct Case {
        const char* what;
        std::shared_ptr<const CatalogItemModel> reward;
        bool skin;
    };
    // The row with the nested bundle is traced from "outer" to "inner" to DT_Skin to the skin,
    // giving true. In the last row a title and a skin share the id "title": the first is taken,
    // the second is passed over as seen, and the result is false.
    const Case cases[] = {
        {"a skin", skin, true},
        {"a title", title, false},
        {"a currency bundle", item("gold", "Ticket", true), false},
        {"a bundle holding a skin", item("pack", "Ticket", true, CatalogItemModel::Items{title, skin}), true},
        {"a bundle whose nested bundle draws a skin", item("outer", "Ticket", true, CatalogItemModel::Items{nested}), true},
        {"a bundle drawing titles", item("box", "Ticket", true, std::nullopt, std::vector<DropTableModel>{table("DT_Title", title)}), false},
        {"a bundle of a skin only after another of its id", item("dup", "Ticket", true, CatalogItemModel::Items{title, item("title", "Skin", false)}),
         false},
    };
    for (const auto& c : cases) EXPECT_EQ(StoryUIPresenter::ContainsSkin(*c.reward), c.skin) << c.what;

    std::vector<DropTableModel> list;
    // DT_Skin is met three times here, once on the outer bundle and once in each of the two copies
    // of the nested one. The list keeps a single entry for that id.
    const auto twice = item("twice", "Ticket", true, CatalogItemModel::Items{nested, nested}, std::vector<DropTableModel>{table("DT_Skin", skin)});
    StoryUIPresenter::GetDropTables(*twice, list);
    ASSERT_EQ(list.size(), 1u) << "each table once";
    EXPECT_EQ(list[0].Id(), "DT_Skin");
}

TEST_F(StoryTest, TheRewardCheckRunsBehindTheOverlayOnTheShippedCatalogAndACurrencyRewardLeavesTheFlag) {
    Start();
    ASSERT_NE(Enter(Scenario(Aoi01, true)), nullptr);
    for (const char* reward : {"gold_pack_1000", "67904392-a3fd-4df8-8583-6a39899d481d"}) {
        // Lowered before each round, so a raised flag can only come from this round's check.
        app().IsReviewRequest = false;
        auto check = Presenter()->CheckReward(reward);
        const auto& barriers = app().ActiveLoadingBarriers();
        // The check must still be running here, or there would be no overlay to look at.
        ASSERT_FALSE(check.IsCompleted());
        EXPECT_TRUE(std::any_of(barriers.begin(), barriers.end(), [](const auto& h) { return h->Text == StoryUIPresenter::ReadingText; }));
        ASSERT_TRUE(RunUntilDone(check));
        EXPECT_TRUE(app().ActiveLoadingBarriers().empty()) << "released at the end";
        check.GetResult();
        // The currency pack leaves the flag down and the other reward raises it.
        EXPECT_EQ(app().IsReviewRequest, std::string(reward) != "gold_pack_1000") << reward;
    }
    // The second reward left the flag up, so it is lowered again before the fixture is taken down.
    app().IsReviewRequest = false;
}

}  // namespace
}  // namespace Orvik::Testing
