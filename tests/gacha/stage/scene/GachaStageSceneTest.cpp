/*
 * Plays the whole gacha stage on the booted app shell, from the start tap through the reveals to
 * the result dialog and back to the gacha scene or into another draw. A test builds items, wraps
 * them in a scene token and loads the stage with Enter(), then presses buttons or the back key as
 * a player would. The frame loop in RunNoting() samples the director's state into `states`, and
 * the tests compare that trace with the expected order of timelines. Results come from the token,
 * so the backend is called only when a test draws again. SetUp() and TearDown() must stay paired,
 * because templates, scenes and the master data path are registered through static calls.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneReference.h"
#include "services/backend/CloudFunctionRegistry.h"
#include "services/backend/ServerApi.h"
#include "src/app/App.h"
#include "src/data/Enum.h"
#include "src/data/ApplicationSessionModel.h"
#include "src/gacha/GachaSceneToken.h"
#include "src/gacha/GachaSelectDialog.h"
#include "src/gacha/GachaTemplates.h"
#include "src/gacha/stage/GachaResultDialog.h"
#include "src/gacha/stage/GachaStageItemCapsulesView.h"
#include "src/gacha/stage/GachaStagePickupView.h"
#include "src/gacha/stage/GachaStagePresenter.h"
#include "src/gacha/stage/GachaStageSceneToken.h"
#include "src/gacha/stage/GachaStageTitleView.h"
#include "src/gacha/stage/GachaTimelineDirector.h"
#include "src/gacha/stage/scene/GachaStageScenes.h"
#include "src/home/menu/ScreenParts.h"
#include "src/injection/InjectionExtension.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/PortableItemMasterDataRepository.h"
#include "src/shop/InAppPurchaseUIAsyncLazy.h"
#include "src/shop/purchase/PurchaseConfirmationDialog.h"
#include "src/shop/purchase/PurchaseServicesInstaller.h"
#include "src/shop/purchase/PurchaseTemplates.h"
#include "src/tutorial/outgame/OutGameTutorialContext.h"
#include "src/ui/DialogParts.h"
#include "tests/home/HomeScreenFixture.h"
#include "tests/testing/ShippedContent.h"

namespace Orvik::Testing {
namespace {

using GachaStage::GachaStagePresenter;
using GachaStage::GachaStageScenes;
using GachaStage::GachaStageSceneToken;
using GachaStage::GachaTimelineDirector;
using Level = GachaStage::GachaStageItemLevel;
using State = GachaStage::GachaTimelineState;
using Platform::Core::GameObject;
using Platform::Core::Ref;

constexpr const char* kGachaScene = "Assets/Orvik/Scenes/Gacha.scene";
// An address that exists only for these tests; SetUp() registers a bare screen under it and
// TearDown() removes it.
constexpr const char* kShopAddress = "Test/InAppPurchaseUI.prefab";

// A pod costs 10 per draw, so a ten-draw pod costs 100 of the currency in `code`.
MasterLotteryPods Pod(std::string id, int drawCount, std::string limitedType = "Permanent", std::string code = "FS") {
    MasterLotteryPods pod;
    pod.LotteryPodId = std::move(id);
    pod.DrawCount = drawCount;
    pod.Costs = {Cost{"CurrencyCode", std::move(code), 10 * drawCount}};
    pod.LimitedType = std::move(limitedType);
    return pod;
}

// The shipped stage scene, its timelines, sounds and templates on the booted shell, a stand-in of
// the gacha scene, and a backend whose "DrawLottery" grants one shipped item per draw.
class GachaStageSceneTest : public HomeScreenFixture {
protected:
    void SetUp() override {
        HomeScreenFixture::SetUp();
        AddScene("Gacha", {}, kGachaScene);
        // A missing or broken catalog makes the parser throw, so SetUp() fails here rather than
        // later with absent timelines.
        const auto catalog = nlohmann::json::parse(std::ifstream(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json"));
        for (const auto& asset : catalog.at("assets")) {
            const auto type = asset.at("type").get<std::string>();
            // Only these three types are taken, and only entries that name a file, since the file
            // path is what gets registered.
            if ((type == "GachaTimelineAsset" || type == "CueSheet" || type == "Sprite") && asset.contains("file"))
                AddCatalogAsset(asset.at("address").get<std::string>(), type, asset.at("file").get<std::string>());
        }
        // A static setting that outlives the fixture object, which is why TearDown() sets it
        // again.
        MasterData::MasterDataAssetSource::UseFilesUnder(ORVIK_SOURCE_DIR "/assets");
        GachaStageScenes::Register();
        PurchaseServicesInstaller::Register();
        AddCatalogAsset(GachaStageScenes::SceneAddress, "Scene");
        for (const char* address : {GachaStageScenes::GachaStageUIAddress, GachaStageScenes::GachaOneResultDialogAddress,
                                    GachaStageScenes::GachaTenResultDialogAddress, GachaTemplates::GachaSelectDialogAddress,
                                    PurchaseTemplates::PurchaseConfirmationDialogAddress, kShopAddress})
            AddScreen(address);
        // The screen needs no content: the purchase UI only has to be loadable. The fader is an
        // out parameter that nobody reads here.
        Platform::Assets::TemplateRegistry::Register(kShopAddress, [] {
            UI::FadeBehaviour* fader = nullptr;
            return Home::ScreenParts::Screen("InAppPurchaseUI", HeaderMode::Keep, FooterMode::Keep, &fader);
        });
        backend->Functions().RegisterFunction("DrawLottery", [this](Services::Backend::CloudFunctionContext& c) {
            // Lets a test prove how often the server was asked to draw.
            ++draws;
            (void)c;
            // The answer doesn't depend on the request: one result holding one item id. Its
            // lottery id matches the one in Lottery().
            return Services::Backend::CloudFunctionAnswer::Ok(std::string(R"({"Results":[{"ExpandedItemIds":[")") + Shipped::kSmokeCharm +
                                                              R"("]}],"LotteryInfo":{"LotteryId":"StageLottery"}})");
        });
        // The content registered above has to be in place before the shell boots; the bindings and
        // currency below need the application container and a logged-in player.
        ASSERT_TRUE(Boot());
        LogIn();
        auto& app = *Platform::Scenes::SceneContext::ApplicationContainer();
        // Binds only what the shell hasn't bound already, so the context isn't bound twice.
        if (!app.HasBinding<Tutorial::OutGameTutorialContext>()) app.Bind<Tutorial::OutGameTutorialContext>().AsSingle();
        if (!app.HasBinding<InAppPurchase::InAppPurchaseUIAsyncLazy>())
            InjectionExtension::BindTemplateAssetReferenceLazyInstance(
                app, std::make_shared<InAppPurchase::InAppPurchaseUIAsyncLazy>(loader, Platform::Assets::AssetReference(kShopAddress)))
                .AsSingle();
        // Enough FS for a single draw at 10 FS, which the draw-again test pays for.
        backend->RunServer([&](Services::Backend::ServerApi& s) {
            s.AddVirtualCurrency(PlayerId(), "FS", 1000);
            s.AddVirtualCurrency(PlayerId(), "RC", 5);
        });
    }
    void TearDown() override {
        // The base fixture goes down first, and the registrations made in SetUp() are undone after
        // it. The loader is disposed last, as the lazy shop UI was given the same one.
        HomeScreenFixture::TearDown();
        GachaStageScenes::Unregister();
        PurchaseServicesInstaller::Unregister();
        Platform::Assets::TemplateRegistry::Unregister(kShopAddress);
        MasterData::MasterDataAssetSource::UseFilesUnder("");
        loader->Dispose();
    }

    static LotteryModel Lottery() {
        LotteryModel lottery;
        lottery.LotteryId = "StageLottery";
        lottery.DisplayName = {{"ja", "ステージガチャ"}, {"en", "Stage"}};
        // Token() picks pods by position, so keep this order: single, ten, daily. The daily pod
        // differs from the single one in both its limit and its currency.
        lottery.MasterLotteryPods = {Pod("one", 1), Pod("ten", 10), Pod("daily", 1, "Daily", "PS")};
        return lottery;
    }
    std::shared_ptr<GachaStage::GachaStageItemModel> Item(Level level, MasterData::Rarity rarity = MasterData::Rarity::R,
                                                          std::optional<Level> shown = std::nullopt) {
        // The master record comes from the application container, so items can be built only after
        // SetUp() has booted the shell.
        auto master = Await(Platform::Scenes::SceneContext::ApplicationContainer()->Resolve<MasterData::PortableItemMasterDataRepository>()->Get(
            Shipped::kSmokeCharm));
        auto item = std::make_shared<GachaStage::GachaStageItemModel>(
            std::make_shared<const std::vector<std::string>>(std::vector<std::string>{Shipped::kSmokeCharm}), Shipped::kSmokeCharm, rarity,
            level, true, 1, 0, master, false, nullptr, nullptr, false, nullptr);
        // With an override the presenter plays a rank-up from the shown level to the true one
        // instead of a plain open.
        if (shown) item->OverrideItemLevel(*shown);
        return item;
    }
    std::shared_ptr<GachaStageSceneToken> Token(GachaStageSceneToken::Items items, bool reverse = false, std::string pod = "") {
        auto lottery = Lottery();
        // One item selects the single pod; any other count, even two or three, selects the
        // ten-draw pod.
        SelectPodData selected{items.size() == 1 ? lottery.MasterLotteryPods[0] : lottery.MasterLotteryPods[1], {}};
        if (pod == "daily") selected.MasterLotteryPods = lottery.MasterLotteryPods[2];
        // Has to follow the choice of pod, since the cost is copied from it: 10 FS for one item,
        // 100 FS for ten, 10 PS for the daily pod.
        selected.Cost = selected.MasterLotteryPods.Costs[0];
        // The last argument, 5, is the crystal total that the result dialog shows.
        return std::make_shared<GachaStageSceneToken>(std::move(items), GachaStage::GachaStageGamingAnimationType::Rare, reverse, lottery,
                                                      selected, 5);
    }

    // Into the stage; the presenter once it waits for the start tap. Every state the director starts is recorded.
    GachaStagePresenter* Enter(std::shared_ptr<GachaStageSceneToken> token) {
        // Each entry starts a fresh trace. The review counter isn't reset here, so a test that
        // enters more than once resets it itself.
        states.clear();
        auto load = App::LoadMainScene(Platform::Scenes::SceneReference(GachaStageScenes::SceneAddress), TransitionType::Dissolve, token);
        if (!RunUntilDone(load)) return nullptr;
        Settle(5);
        return Presenter();
    }
    static GachaStagePresenter* Presenter() {
        // While a scene is being replaced, the old presenter can still be live though already
        // marked for destruction; skipping it keeps callers from acting on a dying object.
        for (auto* presenter : Live<GachaStagePresenter>())
            if (!presenter->gameObject()->IsDestroyRequested()) return presenter;
        return nullptr;
    }
    static GachaTimelineDirector* Director() {
        // Skips a director marked for destruction, so that the trace doesn't pick up states from a
        // stage that is going away.
        for (auto* director : Live<GachaTimelineDirector>())
            if (!director->gameObject()->IsDestroyRequested()) return director;
        return nullptr;
    }
    // Runs frame by frame, noting each new state of the director, until `until` holds.
    bool RunNoting(const std::function<bool()>& until, int frames = 3000) {
        // The state is noted before `until` is asked, so the state that ends the wait is already
        // in the trace. Frames run by Settle() or Click() aren't sampled.
        return RunUntil(
            [&] {
                // Only changes are added. The same state twice in a row would count once; reveals
                // stay countable because a PickUp lies between them.
                if (auto* director = Director(); director && (states.empty() || states.back() != director->CurrentState()))
                    states.push_back(director->CurrentState());
                // Counts the moments the flag goes up, not the frames it stays up, so one request
                // that lasts many frames counts as one.
                if (app().IsReviewRequest && !reviewWasOn) ++reviewRequests;
                reviewWasOn = app().IsReviewRequest;
                return until();
            },
            frames);
    }
    bool DialogShown() { return RunNoting([] { return Presenter() && Presenter()->CurrentResultDialog(); }); }
    bool StateIs(State state) {
        // Looks at the state once a frame and stops at the first match, so the caller can act
        // while that timeline is still running.
        return RunNoting([state] { return Director() && Director()->CurrentState() == state; });
    }
    std::string Trace() const {
        std::string text;
        for (auto state : states) text += std::string(EnumName(state)) + " ";
        return text;
    }
    int Count(State state) const { return static_cast<int>(std::count(states.begin(), states.end(), state)); }
    // Back on the gacha scene stand-in with a token.
    std::shared_ptr<GachaSceneToken> BackOnGacha() {
        // Both conditions matter: the gacha root must be up and the stage presenter gone, so a
        // scene change that is half done doesn't pass.
        if (!RunNoting([this] { return CurrentRoot() && !Presenter(); })) {
            ADD_FAILURE() << "not back: root " << (CurrentRoot() != nullptr) << " presenter " << (Presenter() != nullptr) << " dialog "
                          << (Presenter() && Presenter()->CurrentResultDialog()) << " scene " << (app().MainScene() ? app().MainScene()->name() : "");
            return nullptr;
        }
        Settle(10);
        // Null when the root carries another kind of token; callers assert on the result.
        return std::dynamic_pointer_cast<GachaSceneToken>(CurrentRoot()->Token());
    }
    void Click(const Ref<Platform::UI::Button>& button) {
        // The handler is raised directly, and one frame then lets its effects start before the
        // caller looks.
        UI::DialogParts::RaiseClick(button);
        RunFrames(1);
    }

    // Shared with the lazy shop UI bound in SetUp(), and disposed in TearDown().
    std::shared_ptr<AssetLoader> loader = std::make_shared<AssetLoader>();
    std::vector<State> states;
    int draws = 0;
    int reviewRequests = 0;
    // Kept between calls of RunNoting(), so a flag still up from an earlier wait isn't counted
    // again.
    bool reviewWasOn = false;
};

TEST_F(GachaStageSceneTest, OneItemShowsOneRevealAndTheSingleDialogThenCloseGoesBackToTheLotteryWithoutHistory) {
    auto* presenter = Enter(Token({Item(Level::SR)}));
    ASSERT_TRUE(presenter);
    const auto capsules = Live<GachaStage::GachaStageItemCapsuleView>();
    EXPECT_EQ(std::count_if(capsules.begin(), capsules.end(), [](auto* c) { return c->IsActive; }), 1);
    EXPECT_TRUE(presenter->startButton->gameObject()->activeSelf());
    ASSERT_EQ(Live<GachaStage::GachaStageTitleView>().size(), 1u);
    EXPECT_TRUE(Live<GachaStage::GachaStageTitleView>()[0]->oneLotteryIconPlaceholder->activeSelf());
    EXPECT_FALSE(Live<GachaStage::GachaStageTitleView>()[0]->tenLotteryIconPlaceholder->activeSelf());
    // A long pause without a tap: the stage must not start by itself.
    Settle(60);
    EXPECT_EQ(Director()->CurrentState(), State::TapStart) << "the start loop waits for the tap";
    Click(presenter->startButton);
    ASSERT_TRUE(DialogShown());
    // TapStart is missing because noting begins only after the click and its frame. Then come two
    // stage states, the open state for SR, the pose and the result.
    EXPECT_EQ(states, (std::vector<State>{State::PlayingStage2, State::PlayingStageResult, State::Open2, State::PickUp,
                                          State::Result}));
    auto* dialog = presenter->CurrentResultDialog();
    // rfind with position 0 is a prefix test, so anything after the template name is ignored.
    EXPECT_EQ(dialog->gameObject()->name().rfind("GachaOneResultDialog", 0), 0u) << dialog->gameObject()->name();
    Settle(30);
    EXPECT_EQ(dialog->ResultItemList().size(), 1u);
    EXPECT_TRUE(dialog->oneLotteryButton->gameObject()->activeSelf());
    EXPECT_TRUE(dialog->tenLotteryButton->gameObject()->activeSelf());
    EXPECT_EQ(reviewRequests, 0);

    Click(dialog->closeButton);
    auto back = BackOnGacha();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->SelectLotteryId, "StageLottery");
    EXPECT_FALSE(back->IsHistoryBackEnabled);
    // No history entry may hold a stage token, or going back could lead into a draw that was
    // already shown.
    for (const auto& entry : app().SceneHistory()) EXPECT_EQ(std::dynamic_pointer_cast<GachaStageSceneToken>(entry.token), nullptr);
    // The stage only presents the items of its token; showing them must not draw.
    EXPECT_EQ(draws, 0);
}

TEST_F(GachaStageSceneTest, TenItemsRevealInOrderAndTheTenDialogShowsThemAll) {
    GachaStageSceneToken::Items items;
    for (int i = 0; i < 10; ++i) items.push_back(Item(i == 3 ? Level::SSR : Level::R));
    auto* presenter = Enter(Token(items));
    ASSERT_TRUE(presenter);
    EXPECT_TRUE(Live<GachaStage::GachaStageTitleView>()[0]->tenLotteryIconPlaceholder->activeSelf());
    EXPECT_FALSE(Live<GachaStage::GachaStageTitleView>()[0]->oneLotteryIconPlaceholder->activeSelf());
    Click(presenter->startButton);
    ASSERT_TRUE(DialogShown());
    // One pose per item, with nine plain opens for R and one for the SSR.
    EXPECT_EQ(Count(State::PickUp), 10);
    EXPECT_EQ(Count(State::Open1), 9);
    EXPECT_EQ(Count(State::Open3), 1);
    // Two stage states come first, then two states per item. Items 0 to 2 fill places 2 to 7, so
    // item 3 opens at 2 + 2 * 3 = 8.
    EXPECT_EQ(states[2 + 2 * 3], State::Open3) << "the fourth item reveals fourth: " << Trace();
    Settle(30);
    EXPECT_EQ(presenter->CurrentResultDialog()->gameObject()->name().rfind("GachaTenResultDialog", 0), 0u);
    EXPECT_EQ(presenter->CurrentResultDialog()->ResultItemList().size(), 10u);
}

TEST_F(GachaStageSceneTest, AllSkipEndsEachPhaseTheReverseTurnIncludedAndTheBackKeyActsTheSame) {
    // The same run twice, first with the button and then with the back key, which must have the
    // same effect.
    for (bool backKey : {false, true}) {
        GachaStageSceneToken::Items items;
        for (int i = 0; i < 10; ++i) items.push_back(Item(Level::R));
        auto* presenter = Enter(Token(items, true));
        ASSERT_TRUE(presenter);
        Click(presenter->startButton);
        ASSERT_TRUE(StateIs(State::PlayingStage2));
        auto skip = [&] {
            bool transition = true;
            if (backKey) {
                // OnBack() takes the flag by reference and must clear it: the key is used up by
                // the skip and may not leave the scene.
                presenter->OnBack(transition).Forget();
                EXPECT_FALSE(transition);
                RunFrames(1);
            } else {
                Click(presenter->allSkipButton);
            }
        };
        // The first skip ends the stage phase only; the reveals still begin, with Open1. The
        // second one, made during the first item, ends the remaining reveals and leads to the
        // dialog.
        skip();
        ASSERT_TRUE(StateIs(State::PlayingStageResult)) << Trace();
        ASSERT_TRUE(StateIs(State::Open1));
        skip();
        ASSERT_TRUE(DialogShown());
        // The token asks for the reverse turn, so a count of 0 comes from the skip and not from
        // the draw.
        EXPECT_EQ(Count(State::PlayingStageReverse), 0) << "the all-skip skipped the reverse turn too";
        EXPECT_LT(Count(State::PickUp), 10);
        EXPECT_EQ(states.back(), State::Result);
        EXPECT_FALSE(presenter->allSkipButton->gameObject()->activeSelf());
        Settle(30);
        // The stage has to be left before the next pass enters it again.
        Click(presenter->CurrentResultDialog()->closeButton);
        ASSERT_TRUE(BackOnGacha());
    }
}

TEST_F(GachaStageSceneTest, TapSkipInOpen2GoesStraightToThePoseAndTheReverseTurnPlaysWhenNotSkipped) {
    auto* presenter = Enter(Token({Item(Level::SR)}, true));
    ASSERT_TRUE(presenter);
    Click(presenter->startButton);
    // Waiting for the reverse turn first and Open2 second also proves their order, since each wait
    // starts where the last one stopped.
    ASSERT_TRUE(StateIs(State::PlayingStageReverse));
    ASSERT_TRUE(StateIs(State::Open2));
    // Unlike the all-skip, a tap ends just the current opening: the pose follows within a few
    // frames and still plays.
    Click(presenter->tapSkipButton);
    Settle(2);
    EXPECT_EQ(Director()->CurrentState(), State::PickUp);
    ASSERT_TRUE(DialogShown());
}

TEST_F(GachaStageSceneTest, RankUpsPlayTheirRiseByTrueAndShownLevel) {
    auto* presenter = Enter(Token({Item(Level::SSR, MasterData::Rarity::SS, Level::SR), Item(Level::SSR, MasterData::Rarity::SS, Level::R),
                                   Item(Level::SR, MasterData::Rarity::S, Level::R)}));
    ASSERT_TRUE(presenter);
    Click(presenter->startButton);
    ASSERT_TRUE(DialogShown());
    // Cuts off the two stage states at the front and Result at the end, leaving a rise and a pose
    // per item. SSR shown as SR gives 2To3, SSR shown as R gives 1To3, and SR shown as R gives
    // 1To2.
    EXPECT_EQ(std::vector<State>(states.begin() + 2, states.end() - 1),
              (std::vector<State>{State::RankUp2To3, State::PickUp, State::RankUp1To3, State::PickUp, State::RankUp1To2, State::PickUp}));
}

TEST_F(GachaStageSceneTest, AnSsRaisesOneReviewRequestAfterTheDialogButNotInTheTutorial) {
    auto& app = *Platform::Scenes::SceneContext::ApplicationContainer();
    auto session = app.Resolve<ApplicationSessionModel>();
    auto tutorial = app.TryResolve<Tutorial::OutGameTutorialContext>();
    ASSERT_TRUE(tutorial) << "the application context holds the tutorial state";
    for (bool inTutorial : {true, false}) {
        tutorial->SetPlaying(inTutorial);
        // Enter() clears only the trace, so a count from an earlier pass would otherwise carry
        // over.
        reviewRequests = 0;
        auto* presenter = Enter(Token({Item(Level::SSR, MasterData::Rarity::SS)}));
        ASSERT_TRUE(presenter);
        Click(presenter->startButton);
        ASSERT_TRUE(DialogShown());
        Settle(30);
        // While the dialog is open there must be no request yet; it may come only after closing.
        EXPECT_EQ(reviewRequests, 0);
        const bool buttons = presenter->CurrentResultDialog()->oneLotteryButton->gameObject()->activeSelf();
        EXPECT_EQ(buttons, !inTutorial) << "no draw again in the tutorial";
        Click(presenter->CurrentResultDialog()->closeButton);
        ASSERT_TRUE(BackOnGacha());
        // Read after the return, as BackOnGacha() keeps noting the flag on the way there.
        EXPECT_EQ(reviewRequests, inTutorial ? 0 : 1);
        // The session's mark for an SS item must be down again in both cases, also in the
        // tutorial, where no request was made.
        EXPECT_FALSE(session->IsGetGachaSsItem);
    }
    tutorial->SetPlaying(false);
}

TEST_F(GachaStageSceneTest, TheDailyPaidSingleShowsNoDrawAgain) {
    // The daily pod is both limited and paid in PS, so this test doesn't tell which of the two
    // hides the buttons.
    auto* presenter = Enter(Token({Item(Level::R)}, false, "daily"));
    ASSERT_TRUE(presenter);
    Click(presenter->startButton);
    ASSERT_TRUE(DialogShown());
    Settle(30);
    EXPECT_FALSE(presenter->CurrentResultDialog()->oneLotteryButton->gameObject()->activeSelf());
    EXPECT_FALSE(presenter->CurrentResultDialog()->tenLotteryButton->gameObject()->activeSelf());
}

TEST_F(GachaStageSceneTest, DrawingAgainReloadsTheStageWithTheNewDraw) {
    auto* presenter = Enter(Token({Item(Level::R)}));
    ASSERT_TRUE(presenter);
    Click(presenter->startButton);
    ASSERT_TRUE(DialogShown());
    Settle(30);
    // Turns empty once the first presenter is destroyed, which a plain pointer couldn't show.
    Ref<GachaStagePresenter> first(presenter);
    Click(presenter->CurrentResultDialog()->oneLotteryButton);
    // The dialog has to be shown, not merely created, before its button is pressed.
    ASSERT_TRUE(RunUntil([] { return !Live<GachaSelectDialog>().empty() && Live<GachaSelectDialog>().front()->Shown(); }, 600));
    Settle(30);
    Click(Live<GachaSelectDialog>().front()->currencyButton);
    ASSERT_TRUE(RunUntil([] { return !Live<PurchaseConfirmationDialog>().empty(); }, 600));
    Settle(30);
    Click(Live<PurchaseConfirmationDialog>().front()->confirmButton);
    // Waits for the old presenter to go and a new one to appear, so neither the old stage nor the
    // gap between the two passes.
    ASSERT_TRUE(RunUntil([&] { return !first && Presenter(); }, 1500)) << "the stage scene is loaded anew";
    // The purchase called the backend exactly once.
    EXPECT_EQ(draws, 1);
    Settle(10);
    ASSERT_TRUE(Presenter());
    // The new stage is back at the start and waits for a tap.
    EXPECT_TRUE(Presenter()->startButton->gameObject()->activeSelf());
    EXPECT_TRUE(Live<GachaSelectDialog>().empty());
    EXPECT_FALSE(CurrentRoot()) << "not back on the gacha scene";
}


TEST_F(GachaStageSceneTest, ResultDialogShowsFramesByKindCrystalsAndGuaranteesAndTheBackKeyCloses) {
    auto& container = *Platform::Scenes::SceneContext::ApplicationContainer();
    auto skin = Await(container.Resolve<MasterData::CharacterSkinMasterDataRepository>()->Get(Shipped::kAoiFestival));
    auto character = Await(container.Resolve<MasterData::CharacterMasterDataRepository>()->Get(Shipped::kAoi));
    // Builds an item around a given master record, whose kind decides the frame in the dialog; the
    // crystals are those gained for the item.
    auto record = [](std::string id, std::shared_ptr<const MasterData::IdentifiedMasterData> master, bool isNew, int crystals) {
        return std::make_shared<GachaStage::GachaStageItemModel>(std::make_shared<const std::vector<std::string>>(std::vector<std::string>{id}),
                                                                 id, MasterData::Rarity::S, Level::SR, isNew, 1, crystals, std::move(master),
                                                                 false, nullptr, nullptr, false, nullptr);
    };
    // Two passes, without and with a guarantee on the lottery; the rest of the dialog must look
    // the same in both.
    for (bool guarantees : {false, true}) {
        auto token = Token({record(Shipped::kAoiFestival, skin, false, 3), record(Shipped::kAoi, character, true, 0)});
        if (guarantees) {
            // The lottery is copied and changed, and a new token is built around it with the same
            // items, animation and pod.
            auto lottery = token->GachaModel();
            lottery.Guarantees = {Guarantees{100, "x", {"SS"}}};
            token = std::make_shared<GachaStageSceneToken>(token->GachaResultItems(), token->AnimationType(), false, lottery,
                                                           token->SelectPodData(), 5);
        }
        auto* presenter = Enter(token);
        ASSERT_TRUE(presenter);
        // No start tap here: two all-skips are enough to get from the waiting stage to the dialog.
        Click(presenter->allSkipButton);
        Click(presenter->allSkipButton);
        ASSERT_TRUE(DialogShown());
        Settle(30);
        auto* dialog = presenter->CurrentResultDialog();
        EXPECT_EQ(dialog->gachaLimitPlaceholder->activeSelf(), guarantees);
        if (guarantees) {
            // The counter of the gacha screen, filled for the drawn lottery: its one mark is the top.
            ASSERT_NE(dialog->gachaLimit.get(), nullptr);
            EXPECT_EQ(dialog->Limits().size(), 1u);
            EXPECT_EQ(dialog->gachaLimit->nowCountText->text(), "0");
            EXPECT_EQ(dialog->gachaLimit->topLimitObject->limitText->text(), "100");
        }
        EXPECT_TRUE(dialog->stoneTextsPlaceholder->activeSelf());
        // The gain is the sum over the items, 3 + 0. The total is the 5 passed to the token, shown
        // as it is, without adding the gain.
        EXPECT_EQ(dialog->redeemStoneText->text(), "3");
        EXPECT_EQ(dialog->totalStoneText->text(), "5");
        const auto& icons = dialog->ResultItemList();
        // Stops here if an icon is missing, as the checks below index the list.
        ASSERT_EQ(icons.size(), 2u);
        // The first item is a skin: avatar frame, crystals because it gained 3, no new mark. The
        // second is a new character: character frame, no crystals, new mark.
        EXPECT_TRUE(icons[0]->avatarIconPlaceholder->activeSelf());
        EXPECT_FALSE(icons[0]->characterIconPlaceholder->activeSelf());
        EXPECT_TRUE(icons[0]->reduceStonePlaceholder->activeSelf());
        EXPECT_FALSE(icons[0]->newImage->activeSelf());
        EXPECT_TRUE(icons[1]->characterIconPlaceholder->activeSelf());
        EXPECT_FALSE(icons[1]->reduceStonePlaceholder->activeSelf());
        EXPECT_TRUE(icons[1]->newImage->activeSelf());
        bool transition = true;
        dialog->OnBack(transition).Forget();
        ASSERT_TRUE(BackOnGacha()) << "the back key closes as the close button";
    }
}

}  // namespace
}  // namespace Orvik::Testing
