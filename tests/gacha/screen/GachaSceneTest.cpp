/*
 * Drives the gacha screen end to end against a backend that runs in the same process. A test calls
 * Start to write lotteries into the title data, boot the shell, log in and grant tickets, and
 * after that Open to load the scene and get its presenter; Open relies on the bindings Start
 * makes. From there the tests click buttons, send drag events and wait over frames for the view,
 * the history or the notices to change. The draw itself is answered by a stub whose outcome the
 * tests steer through fixture fields. Two derived fixtures add character models for the pick-up
 * booth and a draw made through the select dialog.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/animation/AnimationAssets.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/scenes/SceneContext.h"
#include "services/backend/CloudFunctionRegistry.h"
#include "services/backend/ServerApi.h"
#include "src/app/App.h"
#include "src/app/AppInstaller.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/battle/assembly/BodyKindBuilders.h"
#include "src/characters/photobooth/PhotoBoothTemplates.h"
#include "src/characters/photobooth/PhotoBoothView.h"
#include "src/network/BodyTemplates.h"
#include "src/gacha/GachaLineupDialog.h"
#include "src/gacha/GachaSceneToken.h"
#include "src/gacha/GachaSelectDialog.h"
#include "src/gacha/GachaTemplates.h"
#include "src/gacha/GachaUIView.h"
#include "src/gacha/screen/GachaSceneRoot.h"
#include "src/gacha/screen/GachaScenes.h"
#include "src/gacha/stage/RankUpSettings.h"
#include "src/gacha/stage/GachaStageSceneTokenFactory.h"
#include "src/gacha/stage/GachaStageAnimationSettingsInstaller.h"
#include "src/gacha/screen/GachaUIPresenter.h"
#include "src/gacha/stage/GachaStageSceneToken.h"
#include "src/home/bars/FooterPresenter.h"
#include "src/home/menu/ScreenParts.h"
#include "src/injection/InjectionExtension.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/settings/AppSetting.h"
#include "src/shop/InAppPurchaseUIAsyncLazy.h"
#include "src/shop/purchase/PurchaseServicesInstaller.h"
#include "src/shop/purchase/PurchaseTemplates.h"
#include "src/tutorial/outgame/OutGameTutorialContext.h"
#include "src/ui/DialogParts.h"
#include "src/ui/NotificationDialog.h"
#include "tests/home/HomeScreenFixture.h"
#include "tests/testing/ShippedContent.h"

namespace Orvik::Testing {
namespace {

using nlohmann::json;
using Orvik::Services::Backend::CloudFunctionAnswer;
using Orvik::Services::Backend::CloudFunctionContext;
using Orvik::Services::Backend::ServerApi;
using Platform::Core::GameObject;

constexpr const char* kShopAddress = "Test/GachaInAppPurchaseUI.prefab";
constexpr const char* kStageAddress = "Assets/Orvik/Scenes/GachaStage.scene";
// Serves as the price in TicketPod and also as the default prize of the stubbed draw.
const std::string kTicket = Shipped::kSmokeCharm;  // three uses per grant

// A limit of 0 does not make a pod used up, while a limit of 1 with one recorded draw does; the
// ordering test depends on this difference.
json TicketPod(const std::string& id, int drawCount = 1, int limited = 0) {
    return {{"LotteryPodId", id}, {"ItemId", "box"}, {"DrawCount", drawCount}, {"LimitedCounts", limited}, {"LimitedType", "Permanent"},
            {"Costs", json::array({{{"CostType", "ItemId"}, {"CostTypeDetail", kTicket}, {"CostAmount", 1}}})}};
}

// Without pods the lottery gets one default pod named after it, so "B" gets "B_1", the id the
// successful draw test looks for. An empty array therefore means the default, not a lottery
// without pods.
json Lottery(const std::string& id, int order, json pods = json::array()) {
    if (pods.empty()) pods = json::array({TicketPod(id + "_1")});
    return {{"LotteryId", id},
            {"Image", {{"ja", "http://127.0.0.1:9/none.png"}, {"en", "http://127.0.0.1:9/none.png"}}},
            {"DisplayName", {{"ja", id}, {"en", id}}},
            {"InformationUrl", {{"ja", "http://127.0.0.1:9/info.html"}}},
            {"StartAt", "2026-01-01T00:00:00Z"},
            {"EndAt", "2028-01-01T00:00:00Z"},
            {"DisplayOrder", order},
            {"Guarantees", json::array()},
            {"MasterLotteryPods", pods},
            {"LineUps", json::array()},
            {"PickUps", json::array()}};
}

// The gacha scene from the client's own builder and templates, on the booted shell with the
// backend in process and lotteries of the test's own in the title data.
class GachaSceneTest : public HomeScreenFixture {
protected:
    // The base fixture is set up first, and all that is registered here is in place before Start
    // boots the shell. What goes into static registries must be taken out again in TearDown, or it
    // would carry over into the next test in the same process.
    void SetUp() override {
        HomeScreenFixture::SetUp();
        AddScene("GachaStage", {}, kStageAddress);
        MasterData::MasterDataAssetSource::UseFilesUnder(ORVIK_SOURCE_DIR "/assets");
        GachaScenes::Register();
        PurchaseServicesInstaller::Register();
        PhotoBooth::PhotoBoothTemplates::Register();
        AddCatalogAsset(GachaScenes::SceneAddress, "Scene");
        for (const auto& address : GachaScenes::Addresses()) AddScreen(address);
        for (const auto& address : PhotoBooth::PhotoBoothTemplates::Addresses()) AddScreen(address);
        AddScreen(GachaTemplates::GachaSelectDialogAddress);
        AddScreen(PurchaseTemplates::PurchaseConfirmationDialogAddress);
        AddScreen(kShopAddress);
        // The paid shop is replaced by a bare screen that keeps header and footer. The lazy that
        // Start binds points at the same address. The fader is filled in because Screen takes it
        // as an out-parameter; nothing here reads it.
        Platform::Assets::TemplateRegistry::Register(kShopAddress, [] {
            UI::FadeBehaviour* fader = nullptr;
            return Home::ScreenParts::Screen("InAppPurchaseUI", HeaderMode::Keep, FooterMode::Keep, &fader);
        });
        // The lambda captures the fixture, so drawFails and drawnItem are read when the call
        // arrives and a test may set them after Open. The argument is recorded before the failure
        // is thrown, which lets a failed draw be counted too. Whatever draw count is asked for,
        // the answer holds one result with one item, and it echoes the lottery id.
        backend->Functions().RegisterFunction("DrawLottery", [this](CloudFunctionContext& c) {
            drawArguments.push_back(c.argument);
            if (drawFails) throw Orvik::Services::Backend::CloudFunctionError("DrawFailed", "the draw failed");
            const std::string item = drawnItem;
            return CloudFunctionAnswer::Ok(json{{"Results", json::array({{{"ExpandedItemIds", json::array({item})}}})},
                                                {"LotteryInfo", {{"LotteryId", c.argument.value("LotteryId", "")}}}}
                                               .dump());
        });
    }
    // The fixture's own loader is disposed while the shell still exists; after that the base takes
    // the shell down, and the registrations go last. Clearing the AppSetting instance undoes the
    // tutorial test's override even when that test stops early at a failed assertion.
    void TearDown() override {
        loader->Dispose();
        HomeScreenFixture::TearDown();
        MasterData::MasterDataAssetSource::UseFilesUnder("");
        Platform::Assets::TemplateRegistry::Unregister(kShopAddress);
        GachaScenes::Unregister();
        PurchaseServicesInstaller::Unregister();
        PhotoBooth::PhotoBoothTemplates::Unregister();
        AppSetting::SetInstance(nullptr);
    }

    // Boots with these lotteries, logs in with tickets, and binds what the client's other installers
    // would (the paid shop's lazy, the tutorial state) when the shell lacks them.
    // Null lotteries keep the shipped title data's.
    void Start(json lotteries, int ticketGrants = 2) {
        // Written before the boot and the login, so whatever those read already holds the test's
        // lotteries.
        if (!lotteries.is_null()) backend->RunServer([&](ServerApi& s) { s.SetTitleData("Lotteries", lotteries.dump()); });
        ASSERT_TRUE(Boot());
        LogIn();
        // Comes after the login, as the grant goes to the logged-in player. The default of two
        // grants at three uses each gives 6 tickets.
        backend->RunServer([&](ServerApi& s) {
            for (int i = 0; i < ticketGrants; ++i) s.GrantItems(PlayerId(), "0.0.1", {kTicket});
        });
        auto& app = *Platform::Scenes::SceneContext::ApplicationContainer();
        if (!app.TryResolve<InAppPurchase::InAppPurchaseUIAsyncLazy>()) {
            // The lazy loads through the fixture's loader, which TearDown disposes.
            auto shop = std::make_shared<InAppPurchase::InAppPurchaseUIAsyncLazy>(loader, Platform::Assets::AssetReference(kShopAddress));
            InjectionExtension::BindTemplateAssetReferenceLazyInstance(app, shop).AsSingle();
        }
        host = LastHistoryAddress();
        // Holds the same instance the container hands out, so SetPlaying in a test changes what
        // the scene sees.
        tutorial = app.TryResolve<Tutorial::OutGameTutorialContext>();
        if (!tutorial) {
            tutorial = std::make_shared<Tutorial::OutGameTutorialContext>();
            app.Bind<Tutorial::OutGameTutorialContext>().FromInstance(tutorial).AsSingle();
        }
    }

    // Loads the gacha scene and waits until it is ready; its presenter, or null.
    GachaUIPresenter* Open(std::shared_ptr<ISceneLoadToken> token = nullptr) {
        // Null covers a load that does not end within the limit, a faulted load, a missing root
        // and a root that is not ready, so callers assert on the result before using it. The
        // pointer is not owned: a test that opens the scene a second time goes on with the new
        // presenter.
        auto load = App::LoadMainScene(GachaScenes::SceneAddress, TransitionType::Dissolve, token);
        if (!RunUntilDone(load, 1200) || load.IsFaulted()) return nullptr;
        Settle(30);
        auto roots = Live<GachaSceneRoot>();
        if (roots.empty() || !roots.front()->IsReady()) return nullptr;
        return roots.front()->Presenter();
    }
    std::vector<std::string> Pages(const GachaUIPresenter& presenter) const {
        std::vector<std::string> ids;
        for (const auto& l : presenter.LotteryModels()) ids.push_back(l.LotteryId);
        return ids;
    }
    // An empty history or an entry without a key yields an empty string, so a comparison in a test
    // fails normally instead of reading through a null key.
    std::string LastHistoryAddress() {
        const auto& history = app().SceneHistory();
        return history.empty() || !history.back().runtimeKey ? std::string() : history.back().runtimeKey->Text();
    }
    // Feeds the begin and end of a drag straight to the swipe component, with no moves in between.
    // Only x differs: -400 ends at 800, a drag to the left, which asks for the next page. The
    // settling gives the page change time to finish before the next gesture.
    void Swipe(GachaUIPresenter& presenter, float dx) {
        auto* swipe = presenter.swipeCheck.get();
        ASSERT_NE(swipe, nullptr);
        Platform::UI::PointerEventData begin;
        begin.position = {1200, 540};
        swipe->OnBeginDrag(begin);
        Platform::UI::PointerEventData end;
        end.position = {1200 + dx, 540};
        swipe->OnEndDrag(end);
        Settle(20);
    }
    std::string LogTail() const {
        const auto messages = log->Messages();
        std::string tail;
        // The indices are unsigned, so the size is compared before subtracting: with 12 messages
        // the loop starts at 4, with 5 it starts at 0, where 5 - 8 would wrap round to a huge
        // index.
        for (std::size_t i = messages.size() > 8 ? messages.size() - 8 : 0; i < messages.size(); ++i) tail += "\n  " + messages[i];
        return tail;
    }
    // Joins each notice as "title: message", so one comparison checks both texts and the number of
    // notices.
    std::vector<std::string> NoticeTexts() {
        std::vector<std::string> texts;
        for (auto* notice : Live<UI::NotificationDialog>()) texts.push_back(notice->titleText->text() + ": " + notice->messageText->text());
        return texts;
    }

    // The last history address before the gacha scene is loaded. Tests compare with it to see that
    // a load was not recorded or that the player was sent back.
    std::string host;
    std::shared_ptr<AssetLoader> loader = std::make_shared<AssetLoader>();
    std::shared_ptr<Tutorial::OutGameTutorialContext> tutorial;
    // Gets one entry per call that reached the backend, failed ones included, so its size shows
    // whether a draw was sent twice.
    std::vector<json> drawArguments;
    bool drawFails = false;
    std::string drawnItem = kTicket;
};

// The display orders follow the letters, so page indices 0, 1 and 2 stand for A, B and C.
json ThreeLotteries() { return json::array({Lottery("A", 1), Lottery("B", 2), Lottery("C", 3)}); }

TEST_F(GachaSceneTest, WithoutATokenThePageIsTheFirstAndTheSceneIsKeptInTheHistory) {
    Start(ThreeLotteries());
    auto* presenter = Open();
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(Pages(*presenter), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(presenter->Index(), 0);
    EXPECT_EQ(LastHistoryAddress(), GachaScenes::SceneAddress);
    // The booth and the texture are checked apart: a booth may exist without its output being
    // attached to the picture in the view.
    EXPECT_NE(presenter->CharacterBooth(), nullptr) << "the booth renders into the picture";
    EXPECT_NE(presenter->View()->characterShot->texture, nullptr);
    // The draw is staged by the shipped settings, the same the stage scene reads.
    Platform::DI::DiContainer* scene = nullptr;
    // Several contexts can be live at once, so the scene's container is recognised by its ability
    // to resolve the stage token factory. A context without a container is skipped.
    for (auto* context : Live<Platform::Scenes::SceneContext>())
        if (context->Container() && context->Container()->TryResolve<GachaStage::GachaStageSceneTokenFactory>()) scene = context->Container();
    ASSERT_NE(scene, nullptr);
    const auto shipped = GachaStage::GachaStageAnimationSettingsInstaller::Shipped();
    auto rankUp = scene->TryResolve<GachaStage::RankUpSettings>();
    ASSERT_NE(rankUp, nullptr);
    EXPECT_EQ(rankUp->Probability(), shipped.rankUpSettings.Probability());
}

TEST_F(GachaSceneTest, ATokenOpensItsLotterysPageWithTheStripSlidAndAnUnknownOneTheFirst) {
    Start(ThreeLotteries());
    // The second argument, false, goes with the later check that the history still ends at host.
    // Without a token the same load is recorded, as the test above shows.
    auto* presenter = Open(std::make_shared<GachaSceneToken>("C", false));
    ASSERT_NE(presenter, nullptr);
    // C is the last of three pages, so the index is 2 and the strip must stand at its far end,
    // 1.0.
    EXPECT_EQ(presenter->Index(), 2);
    EXPECT_FLOAT_EQ(presenter->View()->bannerScrollbar->value(), 1.0f);
    EXPECT_EQ(LastHistoryAddress(), host) << "a return from the show is not recorded";
    // At the end of a list of several pages the arrow is disabled but not hidden; hiding is for
    // the single lottery, tested further down.
    EXPECT_FALSE(presenter->View()->arrowRightButton->interactable());
    EXPECT_TRUE(presenter->View()->arrowLeftButton->interactable());

    // An id that is not listed must not fail the load; the screen falls back to index 0.
    auto* unknown = Open(std::make_shared<GachaSceneToken>("Nope"));
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->Index(), 0);
}

TEST_F(GachaSceneTest, SwipesPageWithoutWrappingAndOneLotteryHasNoArrows) {
    Start(ThreeLotteries());
    auto* presenter = Open();
    ASSERT_NE(presenter, nullptr);
    Swipe(*presenter, 400);  // right on the first page: nowhere to go
    EXPECT_EQ(presenter->Index(), 0);
    Swipe(*presenter, -400);
    EXPECT_EQ(presenter->Index(), 1);
    // Together with the 400 used elsewhere this brackets the swipe length: 60 must fall short of
    // it and 400 must reach it.
    Swipe(*presenter, -60);  // shorter than the swipe length
    EXPECT_EQ(presenter->Index(), 1);
    Swipe(*presenter, -400);
    EXPECT_EQ(presenter->Index(), 2);
    Swipe(*presenter, -400);  // left on the last page
    EXPECT_EQ(presenter->Index(), 2);
    // The index changes ahead of the strip, so these frames let the slide reach its end before the
    // value is compared.
    RunFrames(20);
    EXPECT_FLOAT_EQ(presenter->View()->bannerScrollbar->value(), 1.0f);
    // An arrow click, then a swipe within 100 ms: the swipe is dropped.
    UI::DialogParts::RaiseClick(presenter->View()->arrowLeftButton);
    // No frames run between the click and this swipe, which keeps it inside the blocked time. The
    // arrow moves from 2 to 1; had the swipe counted as well, the index would be 0.
    Swipe(*presenter, 400);
    EXPECT_EQ(presenter->Index(), 1);
}

TEST_F(GachaSceneTest, ASingleLotteryHidesBothArrowsAndNoSwipePages) {
    Start(json::array({Lottery("Only", 1)}));
    auto* presenter = Open();
    ASSERT_NE(presenter, nullptr);
    EXPECT_FALSE(presenter->View()->arrowLeftButtonObject->activeSelf());
    EXPECT_FALSE(presenter->View()->arrowRightButtonObject->activeSelf());
    EXPECT_EQ(presenter->View()->PageToggleList().size(), 1u);
    // With one page there is no distance to slide over, and the strip must rest at 0 with a
    // defined value.
    EXPECT_FLOAT_EQ(presenter->View()->bannerScrollbar->value(), 0.0f);
    for (float dx : {400.0f, -400.0f}) Swipe(*presenter, dx);
    EXPECT_EQ(presenter->Index(), 0);
}

TEST_F(GachaSceneTest, DuringATutorialOnlyItsLotteryIsListedAndOutsideNever) {
    auto setting = std::ifstream(ORVIK_SOURCE_DIR "/assets/Resources/AppSetting.json");
    // Takes the shipped settings and replaces one value, so the rest of the app runs on its usual
    // configuration. The instance is set before Start and therefore holds during the boot.
    auto values = json::parse(setting);
    values["tutorialGachaLotteryId"] = "T";
    AppSetting::SetInstance(AppSetting::FromJson(values.dump(), "AppSetting"));
    auto tutorialLottery = Lottery("T", 0);
    tutorialLottery["EndAt"] = "2026-01-02T00:00:00Z";  // outside its window
    // One set of data serves both loads. Outside the tutorial T is left out; during it T stands
    // alone, although its window is closed and A is running.
    Start(json::array({Lottery("A", 1), tutorialLottery}));
    auto* outside = Open();
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(Pages(*outside), (std::vector<std::string>{"A"}));
    // Set before the second load, because the scene is opened anew to build its list under the
    // changed state.
    tutorial->SetPlaying(true);
    auto* during = Open(std::make_shared<GachaSceneToken>("T"));
    ASSERT_NE(during, nullptr);
    EXPECT_EQ(Pages(*during), (std::vector<std::string>{"T"}));
    tutorial->SetPlaying(false);
}

TEST_F(GachaSceneTest, AUsedUpLotteryGoesAfterThoseLeftToDraw) {
    Start(json::array({Lottery("One", 1, json::array({TicketPod("One_1", 1, 1)})), Lottery("Two", 2)}));
    // Has to come after Start, which logs the player in, and before Open, which orders the pages.
    // The record is stored as JSON text under "Lottery-" plus the id. One's pod allows 1 draw and
    // 1 is recorded, so nothing is left and it goes behind Two in spite of its lower display
    // order.
    backend->RunServer([&](ServerApi& s) {
        s.UpdateUserReadOnlyData(PlayerId(), {{"Lottery-One", json{{"LotteryId", "One"}, {"DrawnCount", 1},
                                                                   {"LotteryPods", json::array({{{"LotteryPodId", "One_1"}, {"DrawnCount", 1}}})}}
                                                                  .dump()}},
                                 Orvik::Services::Backend::UserDataPermission::Private);
    });
    auto* presenter = Open();
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(Pages(*presenter), (std::vector<std::string>{"Two", "One"}));
}

TEST_F(GachaSceneTest, NoRunningLotteryTellsThePlayerAndGoesBack) {
    auto ended = Lottery("Old", 1);
    ended["EndAt"] = "2026-01-02T00:00:00Z";
    Start(json::array({ended}));
    // Loads directly rather than through Open, whose null would not tell a load that hangs or
    // faults from a scene that merely has nothing to list.
    auto load = App::LoadMainScene(GachaScenes::SceneAddress);
    ASSERT_TRUE(RunUntilDone(load, 1200)) << "start-up ends although nothing is listed";
    EXPECT_FALSE(load.IsFaulted());
    ASSERT_TRUE(RunUntil([&] { return !NoticeTexts().empty(); }, 300));
    // Comparing the whole list also proves that the notice was raised once.
    EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{std::string(Home::FooterPresenter::GachaNoticeTitle) + ": " +
                                                       Home::FooterPresenter::GachaNoticeMessage}));
    UI::DialogParts::RaiseClick(Live<UI::NotificationDialog>().front()->okButton);
    // Waits for both the root to be gone and the history to be back at host, since one may happen
    // some frames before the other.
    ASSERT_TRUE(RunUntil([&] { return Live<GachaSceneRoot>().empty() && LastHistoryAddress() == host; }, 900)) << LastHistoryAddress();
}

TEST_F(GachaSceneTest, ADoubleClickOpensOneSelectDialogAndTheCurrencySignalRedrawsBalances) {
    Start(ThreeLotteries());
    auto* presenter = Open();
    ASSERT_NE(presenter, nullptr);
    // Changes the balance on the server alone. The cached answer has to be dropped before the
    // signal, or the redraw could show the old amount again.
    backend->RunServer([&](ServerApi& s) { s.AddVirtualCurrency(PlayerId(), "FS", 77); });
    // As a purchase does: the cache goes, then the signal.
    Platform::Scenes::SceneContext::ApplicationContainer()->Resolve<RemoteAPI::ApiCacheController>()->Clear(
        RemoteAPI::ApiCacheClearType::Purchased);
    // Read before the signal so that the wait can look for a different text; the exact difference
    // of 77 is checked once the text has changed.
    const auto before = presenter->View()->freePossessionText->text();
    auto& signal = *Platform::Scenes::SceneContext::ApplicationContainer()->Resolve<Platform::Reactive::Subject<Platform::Reactive::Unit>>(
        AppInstaller::OnCurrencyChangedId);
    signal.OnNext(Platform::Reactive::Unit{});
    ASSERT_TRUE(RunUntil([&] { return presenter->View()->freePossessionText->text() != before; }, 300));
    EXPECT_EQ(std::stoi(presenter->View()->freePossessionText->text()), std::stoi(before) + 77);
    EXPECT_EQ(presenter->Index(), 0) << "the page stays";

    UI::DialogParts::RaiseClick(presenter->View()->oneLotteryButton.button);
    RunFrames(3);  // 50 ms
    UI::DialogParts::RaiseClick(presenter->View()->oneLotteryButton.button);
    // Gives a second dialog enough time to appear. Counting right after the second click could
    // find one dialog merely because the other was still loading.
    Settle(60);
    EXPECT_EQ(Live<GachaSelectDialog>().size(), 1u);
}

TEST_F(GachaSceneTest, TheShippedLotteryShowsItsLineUpByKind) {
    // A null value makes Start skip writing the title data, so this test depends on the shipped
    // lottery's contents: its id, its ten-draw limit of 3 and its line-up.
    Start(nullptr);
    auto* presenter = Open();
    ASSERT_NE(presenter, nullptr);
    ASSERT_EQ(Pages(*presenter), (std::vector<std::string>{"PortableLottery"}));
    EXPECT_TRUE(presenter->View()->oneLotteryButton.buttonObject->activeSelf());
    EXPECT_TRUE(presenter->View()->tenLotteryButton.limitObject->activeSelf()) << "the ten-draw is limited";
    EXPECT_EQ(presenter->View()->tenLotteryButton.limitText->text(), "3");
    UI::DialogParts::RaiseClick(presenter->View()->rateButton);
    // The dialog can be live before its cells are filled, so the wait asks for both. Checking the
    // dialog alone might read an empty list.
    ASSERT_TRUE(RunUntil([] { return !Live<GachaLineupDialog>().empty() && !Live<GachaLineupDialog>().front()->TypeRateCellList().empty(); },
                         900))
        << Live<GachaLineupDialog>().size() << LogTail();
    Settle(30);
    auto* dialog = Live<GachaLineupDialog>().front();
    ASSERT_EQ(dialog->TypeRateCellList().size(), 1u);
    EXPECT_EQ(dialog->TypeRateCellList().front()->nameText->text(), GachaLineupDialog::ConsumableLabel);
    // The line-up holds a single kind, so its share is the whole, printed with five decimals.
    EXPECT_EQ(dialog->TypeRateCellList().front()->rateText->text(), "100.00000%");
    ASSERT_EQ(dialog->ItemRateCellList().size(), 1u);
    EXPECT_FALSE(dialog->ItemRateCellList().front()->Rows().empty());
    EXPECT_TRUE(app().ActiveLoadingBarriers().empty()) << "the barriers are closed once the dialog is up";
    UI::DialogParts::RaiseClick(dialog->closeButton);
    EXPECT_TRUE(RunUntil([] { return Live<GachaLineupDialog>().empty(); }, 300));
}

TEST_F(GachaSceneTest, TwoLineUpsSharingAnIdFailTheRateButtonWithTheBarriersClosed) {
    auto lottery = Lottery("A", 1);
    const json lineUp = {{"LineUpId", "Same"}, {"DisplayName", {{"ja", "x"}, {"en", "x"}}}, {"DisplayOrder", 1}, {"RandomTableId", "DT_PortableItems"}};
    // The same object is listed twice, so the two line-ups collide on their id.
    lottery["LineUps"] = json::array({lineUp, lineUp});
    Start(json::array({lottery}));
    auto* presenter = Open();
    ASSERT_NE(presenter, nullptr);
    UI::DialogParts::RaiseClick(presenter->View()->rateButton);
    // The failure is recognised by the shared id appearing in the log, so that id should stay a
    // text which other messages do not contain.
    ASSERT_TRUE(RunUntil([&] { return log->Contains("Same"); }, 600)) << LogTail();
    Settle(10);
    EXPECT_TRUE(Live<GachaLineupDialog>().empty());
    // The barriers raised for the rate button must be released on the failure path too, or they
    // would go on blocking the screen.
    EXPECT_TRUE(app().ActiveLoadingBarriers().empty());
}

// The same scene with the shipped catalog listed and the bodies registered, so the booth shows the
// pick-ups' models.
class GachaPickUpTest : public GachaSceneTest {
protected:
    void SetUp() override {
        GachaSceneTest::SetUp();
        Platform::Animation::AnimationAssets::EnsureRegistered();
        Network::BodyTemplates::Register();
        Battle::BodyKindBuilders::Install();
        std::ifstream shipped(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
        const auto catalog = json::parse(shipped);
        for (const auto& asset : catalog.at("assets")) {
            const auto address = asset.at("address").get<std::string>();
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. Assets outside the character and animation folders are skipped; the base
            // fixture lists the screens it needs itself.
            if (address.rfind("Assets/Orvik/Characters/", 0) != 0 && address.rfind("Assets/Orvik/Animation/", 0) != 0) continue;
            // The file name is optional in the catalog, while a missing address or type makes at()
            // throw and the set-up fail.
            if (asset.contains("file"))
                AddCatalogAsset(address, asset.at("type").get<std::string>(), asset.at("file").get<std::string>());
            else
                AddCatalogAsset(address, asset.at("type").get<std::string>());
        }
    }
    // The base runs first, so the shell goes down while the body templates and builders are still
    // registered. Those two are then removed in the reverse order of their registration.
    void TearDown() override {
        GachaSceneTest::TearDown();
        Battle::BodyKindBuilders::Uninstall();
        Network::BodyTemplates::Unregister();
    }
    static json WithPickUps(json lottery, std::vector<std::pair<std::string, int>> pickUps) {
        auto list = json::array();
        for (const auto& [id, order] : pickUps)
            list.push_back({{"ObjectId", id}, {"DisplayOrder", order}, {"Description", {{"ja", "desc " + id}, {"en", "desc " + id}}}});
        lottery["PickUps"] = list;
        return lottery;
    }
    // The booth's models in a slot of its stage.
    static int ModelsIn(GachaUIPresenter& presenter, PhotoBooth::PhotoBoothPosition slot) {
        // Returns -1 when the booth, its stage or the slot is missing, and 0 for a slot that
        // exists but is empty. A check for 0 therefore cannot pass just because no stage was
        // there.
        auto* booth = presenter.CharacterBooth();
        auto* stage = booth ? booth->CurrentStage() : nullptr;
        if (!stage || !stage->positionMap.count(slot) || !stage->positionMap.at(slot)) return -1;
        return stage->positionMap.at(slot)->childCount();
    }
    // The picture is hidden while the booth loads, so waiting for it to be shown is how the tests
    // wait for the models.
    bool ShotShown(GachaUIPresenter& presenter) { return presenter.View()->characterShot->gameObject()->activeSelf(); }
};

TEST_F(GachaPickUpTest, PickUpsShowInOrderWithTheKillersBothFormsAndWrap) {
    using PhotoBooth::PhotoBoothPosition;
    // The pick-ups are given in reverse, order 2 before order 1, so finding kAoi first proves that
    // they are sorted by display order.
    Start(json::array({WithPickUps(Lottery("A", 1), {{Shipped::kOnibi, 2}, {Shipped::kAoi, 1}})}));
    auto* presenter = Open();
    ASSERT_NE(presenter, nullptr);
    ASSERT_EQ(presenter->GachaPickUpDataList().size(), 2u);
    EXPECT_EQ(presenter->GachaPickUpDataList()[0].ObjectId, Shipped::kAoi);
    EXPECT_EQ(presenter->GachaPickUpDataList()[0].CharacterId, std::optional<std::string>(Shipped::kAoi));
    ASSERT_TRUE(RunUntil([&] { return ShotShown(*presenter) && ModelsIn(*presenter, PhotoBoothPosition::Character) == 1; }, 600))
        << LogTail();
    auto* view = presenter->View();
    EXPECT_TRUE(view->pickUpObject->activeSelf()) << "two pick-ups show the switcher";
    EXPECT_EQ(view->pickUpCountText->text(), "2");
    EXPECT_EQ(view->pickUpCurrentCountText->text(), "1");
    EXPECT_TRUE(view->survivorBackgroundImage->gameObject()->activeSelf());
    EXPECT_TRUE(view->characterDetailObject->activeSelf());

    UI::DialogParts::RaiseClick(view->pickUpChangeButton);
    // Checked with no frame in between: the click itself must hide the picture, or the old model
    // would stay visible under the new pick-up's texts.
    EXPECT_FALSE(ShotShown(*presenter)) << "hidden while the booth loads";
    ASSERT_TRUE(RunUntil([&] { return ShotShown(*presenter); }, 600));
    EXPECT_EQ(view->pickUpCurrentCountText->text(), "2");
    EXPECT_TRUE(view->killerBackgroundImage->gameObject()->activeSelf());
    // A killer fills two slots with one model each, and the survivor's slot must have been emptied
    // by the change.
    EXPECT_EQ(ModelsIn(*presenter, PhotoBoothPosition::MortalKiller), 1);
    EXPECT_EQ(ModelsIn(*presenter, PhotoBoothPosition::ImmortalKiller), 1);
    EXPECT_EQ(ModelsIn(*presenter, PhotoBoothPosition::Character), 0);

    // Two quick changes: round to the first, then the second again; only the last one's models stay.
    UI::DialogParts::RaiseClick(view->pickUpChangeButton);
    // With two entries the index goes from 1 round to 0 and on to 1. No frame runs between the
    // clicks, so the survivor's load is overtaken before it can finish.
    UI::DialogParts::RaiseClick(view->pickUpChangeButton);
    EXPECT_EQ(presenter->PickUpIndex(), 1) << "wrapped and on again";
    ASSERT_TRUE(RunUntil([&] { return ShotShown(*presenter) && ModelsIn(*presenter, PhotoBoothPosition::Character) == 0; }, 600));
    // A few more frames let a late result of the overtaken load show itself before the slots are
    // counted.
    RunFrames(5);
    EXPECT_EQ(view->pickUpCurrentCountText->text(), "2");
    EXPECT_EQ(ModelsIn(*presenter, PhotoBoothPosition::MortalKiller), 1);
    EXPECT_EQ(ModelsIn(*presenter, PhotoBoothPosition::ImmortalKiller), 1);
    EXPECT_EQ(ModelsIn(*presenter, PhotoBoothPosition::Character), 0) << "the overtaken survivor's model is gone";
}

class GachaDrawTest : public GachaSceneTest {
protected:
    // Draws from the first page with a ticket through the select dialog.
    void Draw(GachaUIPresenter& presenter) {
        // Uses whichever page is open, so a token given to Open decides which lottery is drawn.
        // The click on the ticket button is the last step; callers wait for the outcome they
        // expect, be it a closed dialog or the stage.
        UI::DialogParts::RaiseClick(presenter.View()->oneLotteryButton.button);
        // Existing is not enough: the dialog must report itself shown before its ticket button is
        // clicked.
        ASSERT_TRUE(RunUntil([] { return !Live<GachaSelectDialog>().empty() && Live<GachaSelectDialog>().front()->Shown(); }, 600));
        Settle(30);
        UI::DialogParts::RaiseClick(Live<GachaSelectDialog>().front()->ticketButton);
    }
};

TEST_F(GachaDrawTest, AFailedDrawShowsTheErrorAndClosesTheSelectDialog) {
    Start(ThreeLotteries());
    auto* presenter = Open();
    ASSERT_NE(presenter, nullptr);
    drawFails = true;
    Draw(*presenter);
    ASSERT_TRUE(RunUntil([] { return Live<GachaSelectDialog>().empty(); }, 600));
    // The backend client's own handling of a failed call adds its notice beside the screen's.
    const auto notices = app().OpenErrorNotices();
    // Counts only the notices that start with the screen's own title, so the check holds however
    // many the backend client adds.
    EXPECT_EQ(std::count_if(notices.begin(), notices.end(),
                            [](const std::string& n) { return n.rfind(std::string(GachaUIPresenter::ErrorTitle) + ": ", 0) == 0; }),
              1)
        << ::testing::PrintToString(notices);
    // A single entry shows that the failed draw was not sent again.
    EXPECT_EQ(drawArguments.size(), 1u);
    EXPECT_FALSE(Live<GachaSceneRoot>().empty());
}

TEST_F(GachaDrawTest, ASuccessfulDrawLoadsTheStageWithItsToken) {
    Start(ThreeLotteries());
    // Opens on B rather than the first page, so the ids checked below prove that the draw takes
    // the current page's lottery.
    auto* presenter = Open(std::make_shared<GachaSceneToken>("B"));
    ASSERT_NE(presenter, nullptr);
    Draw(*presenter);
    ASSERT_TRUE(RunUntil([&] { return LastHistoryAddress() == kStageAddress; }, 1200))
        << ::testing::PrintToString(app().OpenErrorNotices()) << LogTail();
    Settle(30);
    auto* root = CurrentRoot();
    ASSERT_NE(root, nullptr);
    // The cast gives null for a missing token and for one of another type, so the assertion after
    // it covers both.
    auto token = std::dynamic_pointer_cast<GachaStage::GachaStageSceneToken>(root->Token());
    ASSERT_NE(token, nullptr) << "the stage got the draw's token";
    EXPECT_EQ(token->GachaModel().LotteryId, "B");
    EXPECT_EQ(token->SelectPodData().MasterLotteryPods.LotteryPodId, "B_1");
    ASSERT_EQ(token->GachaResultItems().size(), 1u);
    ASSERT_EQ(drawArguments.size(), 1u);
    EXPECT_EQ(drawArguments.front().value("LotteryId", ""), "B");
    EXPECT_TRUE(app().OpenErrorNotices().empty());
}

TEST_F(GachaDrawTest, AFailureAfterTheDrawStillClosesTheSelectDialogAndTells) {
    Start(ThreeLotteries());
    auto* presenter = Open();
    ASSERT_NE(presenter, nullptr);
    // The backend still answers with success, so the failure arises afterwards, when the unknown
    // item id is turned into a stage item.
    drawnItem = "not-in-the-catalog";  // the stage's items cannot be built
    Draw(*presenter);
    ASSERT_TRUE(RunUntil([] { return Live<GachaSelectDialog>().empty(); }, 600)) << "the select dialog is not left open";
    // Exactly one notice is expected here, unlike after a failed call, because the backend client
    // saw nothing go wrong.
    ASSERT_EQ(app().OpenErrorNotices().size(), 1u) << ::testing::PrintToString(app().OpenErrorNotices());
    EXPECT_NE(app().OpenErrorNotices().front().find(GachaUIPresenter::ErrorTitle), std::string::npos);
    EXPECT_FALSE(Live<GachaSceneRoot>().empty());
}

}  // namespace
}  // namespace Orvik::Testing
