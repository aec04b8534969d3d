/*
 * Runs the lottery service against a booted home shell, an in-process backend and the shipped
 * dialog templates. The fixture registers assets, screens and a scripted draw function, boots and
 * logs in, and then builds the service from the app's own parts. A test sets the player's balances
 * and records on the server side, opens a dialog, clicks its buttons and reads the status with
 * which the select task ends. That task stays open until the player decides or the dialog is gone,
 * so the tests hold it while frames run. A derived fixture leaves the backend's own draw function
 * in place.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/scenes/SceneContext.h"
#include "services/backend/CloudFunctionRegistry.h"
#include "services/backend/PlayerDataStore.h"
#include "services/backend/ServerApi.h"
#include "src/addressable/AssetLoader.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/data/DateTime.h"
#include "src/gacha/GachaSelectDialog.h"
#include "src/gacha/GachaSelectDialogAsyncFactory.h"
#include "src/gacha/GachaSelectDialogInstaller.h"
#include "src/gacha/GachaTemplates.h"
#include "src/gacha/LotteryService.h"
#include "src/home/menu/ScreenParts.h"
#include "src/injection/InjectionExtension.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/repositories/ICurrencyRepository.h"
#include "src/repositories/ILotteryRepository.h"
#include "src/repositories/InventoryRepository.h"
#include "src/repositories/UserLotteryRepository.h"
#include "src/shop/InAppPurchaseUIAsyncLazy.h"
#include "src/shop/PurchaseConfirmationDialogInstaller.h"
#include "src/shop/purchase/PurchaseConfirmationDialog.h"
#include "src/shop/purchase/PurchaseServicesInstaller.h"
#include "src/shop/purchase/PurchaseTemplates.h"
#include "src/strings/StringTable.h"
#include "src/ui/DialogParts.h"
#include "src/ui/NotificationDialog.h"
#include "tests/home/HomeScreenFixture.h"
#include "tests/testing/ShippedContent.h"

namespace Orvik::Testing {
namespace {

// The shipped sprites (the icons the rows and the ticket load), listed in the test catalog.
void AddShippedSprites(const std::function<void(const std::string&, const std::string&, const std::string&)>& add) {
    // Sprites without a file are passed over. A catalog that cannot be opened makes the parse
    // throw, so the mistake shows in the set-up and not later as an icon that never loads.
    std::ifstream shipped(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
    const auto catalog = nlohmann::json::parse(shipped);
    for (const auto& asset : catalog.at("assets"))
        if (asset.at("type") == "Sprite" && asset.contains("file"))
            add(asset.at("address").get<std::string>(), "Sprite", asset.at("file").get<std::string>());
}

using Orvik::Services::Backend::CloudFunctionAnswer;
using Orvik::Services::Backend::CloudFunctionContext;
using Orvik::Services::Backend::ServerApi;
using Platform::Core::GameObject;
using Platform::Core::Ref;
using Status = LotteryService::SelectStatus;

constexpr const char* kShopAddress = "Test/InAppPurchaseUI.prefab";
// One grant of this item gives three tickets, which is why one grant shows as 3 in the expected
// balances below.
const std::string kTicket = Shipped::kSmokeCharm;  // three uses per grant

MasterLotteryPods Pod(std::string id, int drawCount, std::vector<Cost> costs, int limited = 0, std::string limitedType = "Permanent") {
    MasterLotteryPods pod;
    pod.LotteryPodId = std::move(id);
    pod.DrawCount = drawCount;
    pod.Costs = std::move(costs);
    pod.LimitedCounts = limited;
    pod.LimitedType = std::move(limitedType);
    return pod;
}

// A ticket cost names an item id in its detail, and a stone cost names a currency code. The type
// string decides how the detail is read.
Cost Ticket(int amount) { return Cost{"ItemId", kTicket, amount}; }
// "PS" is paid from the paid balance alone, while "TS" may draw on the free and the paid balance
// together.
Cost Stones(const char* code, int amount) { return Cost{"CurrencyCode", code, amount}; }

// The id is fixed because Record stores the player's data under a key that contains it; another id
// here would never find that record.
LotteryModel Lottery(std::vector<MasterLotteryPods> pods) {
    LotteryModel lottery;
    lottery.LotteryId = "TestLottery";
    lottery.DisplayName = {{"ja", "テストガチャ"}};
    lottery.MasterLotteryPods = std::move(pods);
    return lottery;
}

// The lottery service with its dialogs from their shipped templates, on the booted shell.
class LotteryServiceTest : public HomeScreenFixture {
protected:
    // The order matters: catalog entries, templates and the draw function are in place before
    // Boot, and the containers are asked for their parts after the login. If Boot fails, the
    // assertion leaves here with service still null, and the test body is not run.
    void SetUp() override {
        HomeScreenFixture::SetUp();
        AddScene("GachaHost");
        AddShippedSprites([this](const std::string& a, const std::string& t, const std::string& f) { AddCatalogAsset(a, t, f); });
        // The catalog items are joined with the shipped master data.
        MasterData::MasterDataAssetSource::UseFilesUnder(ORVIK_SOURCE_DIR "/assets");
        // A screen needs two things to open: a template registered under its address and the
        // address listed in the catalog. The registrations and the AddScreen calls below supply
        // one each.
        GachaTemplates::Register();
        PurchaseServicesInstaller::Register();
        AddScreen(GachaTemplates::GachaSelectDialogAddress);
        AddScreen(PurchaseTemplates::PurchaseConfirmationDialogAddress);
        AddScreen(kShopAddress);
        // The real shop is replaced by a bare screen. Its name matters, because a test later finds
        // the open shop by it.
        Platform::Assets::TemplateRegistry::Register(kShopAddress, [] {
            UI::FadeBehaviour* fader = nullptr;
            return Home::ScreenParts::Screen("InAppPurchaseUI", HeaderMode::Keep, FooterMode::Keep, &fader);
        });
        // realDraw is read once, here, so it must be set before SetUp runs; changing it inside a
        // test has no effect.
        if (!realDraw)
            Service().Functions().RegisterFunction("DrawLottery", [this](CloudFunctionContext& c) {
                // The argument is noted before the failure is thrown, so a failed draw takes a
                // place in the list as well.
                drawArguments.push_back(c.argument);
                if (drawFails) throw Orvik::Services::Backend::CloudFunctionError("DrawFailed", "the draw failed");
                // The answer is the same one result whatever pod was asked for, so tests that use
                // it cannot learn the number of draws from it.
                return CloudFunctionAnswer::Ok(R"({"Results":[{"ExpandedItemIds":["a"]}],"LotteryInfo":{"LotteryId":"TestLottery"}})");
            });
        ASSERT_TRUE(Boot());
        LogIn();
        auto& app = *Platform::Scenes::SceneContext::ApplicationContainer();
        auto* go = GameObject::Create("GachaSelectDialogInstaller");
        auto* installer = go->AddComponent<GachaSelectDialogInstaller>();
        installer->gachaSelectDialogTemplateAssetReference = Platform::Assets::AssetReference(GachaTemplates::GachaSelectDialogAddress);
        // Binds the select dialog's factory into the header scope, from which it is resolved for
        // the service below; without this step that lookup has nothing to find.
        installer->InstallBindings(HeaderScope());
        cache = app.Resolve<RemoteAPI::ApiCacheController>();
        userLotteries = app.Resolve<Repository::UserLotteryRepository>();
        // One lazy shop object is both bound in the scope and handed to the service, so both sides
        // deal with the same shop screen.
        auto shop = std::make_shared<InAppPurchase::InAppPurchaseUIAsyncLazy>(loader, Platform::Assets::AssetReference(kShopAddress));
        InjectionExtension::BindTemplateAssetReferenceLazyInstance(HeaderScope(), shop).AsSingle();
        service = std::make_shared<LotteryService>();
        // The service gets the very cache and repository the tests hold, so a test can see the
        // service's cache clearing through them.
        service->Inject(userLotteries, cache, app.Resolve<Repository::InventoryRepository>(), app.Resolve<Repository::ICurrencyRepository>(),
                        HeaderScope().Resolve<GachaSelectDialogAsyncFactory>(), app.Resolve<StringTable>(),
                        shop,
                        app.Resolve<PurchaseConfirmationDialogInstaller::AsyncFactory>());
    }
    void TearDown() override {
        // The service and the loader go first, while the scene and the engine they work with still
        // stand. The asset source and the template registry are reached through static calls and
        // outlive the fixture, so their settings are undone after it.
        service.reset();
        loader->Dispose();
        HomeScreenFixture::TearDown();
        MasterData::MasterDataAssetSource::UseFilesUnder("");
        Platform::Assets::TemplateRegistry::Unregister(kShopAddress);
        PurchaseServicesInstaller::Unregister();
    }

    Orvik::Services::Backend::BackendService& Service() { return *backend; }
    void Server(const std::function<void(ServerApi&)>& work) { backend->RunServer(work); }
    void Purse(int paid, int free, int ticketGrants) {
        // Exactly these balances, whatever a new account starts with.
        Server([&](ServerApi& s) {
            // Each balance is taken down to zero and then filled: with 200 held, a call for 50
            // subtracts 200 and adds 50. Tickets are just added, never removed, so a second call
            // in one test would pile them up.
            auto held = s.GetVirtualCurrency(PlayerId());
            for (const char* code : {"PS", "FS"})
                if (held[code] > 0) s.SubtractVirtualCurrency(PlayerId(), code, held[code]);
            if (paid) s.AddVirtualCurrency(PlayerId(), "PS", paid);
            if (free) s.AddVirtualCurrency(PlayerId(), "FS", free);
            for (int i = 0; i < ticketGrants; ++i) s.GrantItems(PlayerId(), "0.0.1", {kTicket});
        });
    }
    // Writes the stored record on the server side, past the client's cache. A client that has
    // already read the record goes on seeing the old one until its cache is cleared.
    void Record(const nlohmann::json& record) {
        Server([&](ServerApi& s) {
            s.UpdateUserReadOnlyData(PlayerId(), {{"Lottery-TestLottery", record.dump()}},
                                     Orvik::Services::Backend::UserDataPermission::Private);
        });
    }

    // Opens the select road and waits for its dialog.
    GachaSelectDialog* Open(Platform::Async::Task<Status>& road, std::vector<MasterLotteryPods> pods) {
        // The task goes out through the parameter because it is still running when this returns;
        // it ends when the player decides or the dialog disappears.
        road = service->ShowGachaSelectDialog(pods, "テストガチャ", Lottery(pods));
        // Returns null if no dialog is shown within 600 frames, so callers assert on the result.
        // It takes the first live dialog, so a test that opens a second one counts on the first
        // being gone.
        if (!RunUntil([] { return !Live<GachaSelectDialog>().empty() && Live<GachaSelectDialog>().front()->Shown(); }, 600)) return nullptr;
        Settle(30);
        return Live<GachaSelectDialog>().front();
    }
    // Serves both the confirmation and the shortage notice, since the same dialog class shows
    // either. Null means none appeared in time.
    PurchaseConfirmationDialog* Confirmation() {
        if (!RunUntil([] { return !Live<PurchaseConfirmationDialog>().empty(); }, 600)) return nullptr;
        Settle(30);
        return Live<PurchaseConfirmationDialog>().front();
    }

    std::shared_ptr<AssetLoader> loader = std::make_shared<AssetLoader>();
    std::shared_ptr<RemoteAPI::ApiCacheController> cache;
    std::shared_ptr<Repository::UserLotteryRepository> userLotteries;
    std::shared_ptr<LotteryService> service;
    // One entry per call of the scripted function, in call order; it stays empty when the
    // backend's own function is used.
    std::vector<nlohmann::json> drawArguments;
    // Read anew at each draw, so a test can switch it between two draws.
    bool drawFails = false;
    bool realDraw = false;  // the backend's own "DrawLottery" instead of the scripted one
};

// The same service drawing through the backend's own function.
class LotteryServiceOnTheBackendTest : public LotteryServiceTest {
protected:
    // Set in the constructor because the base SetUp, which runs after construction, decides by it
    // whether to register the scripted function.
    LotteryServiceOnTheBackendTest() { realDraw = true; }
};

TEST_F(LotteryServiceOnTheBackendTest, TheShippedLotteryDrawsThroughTheBackendAndItsRecordIsReadAfresh) {
    auto& app = *Platform::Scenes::SceneContext::ApplicationContainer();
    const auto lotteries = Await(app.Resolve<Repository::ILotteryRepository>()->GetAll());
    ASSERT_TRUE(lotteries && !lotteries->empty());
    const auto& lottery = lotteries->front();
    ASSERT_FALSE(lottery.MasterLotteryPods.empty());
    const auto& pod = lottery.MasterLotteryPods.front();
    ASSERT_FALSE(pod.Costs.empty());
    const auto& cost = pod.Costs.front();
    std::int64_t before = 0;
    // The detail of the cost is used directly as a currency code, so this test relies on the first
    // cost of the first shipped pod naming a balance the new player holds.
    Server([&](ServerApi& s) { before = s.GetVirtualCurrency(PlayerId())[cost.CostTypeDetail]; });
    // This read does more than check the start: it leaves a record with 0 draws in the client's
    // cache. The last check of the test can pass only if the draw drops that copy.
    EXPECT_EQ(Await(userLotteries->Get(lottery.LotteryId)).DrawnCount, 0);

    auto response = Await(service->DrawLotteryAsync(lottery.LotteryId, SelectPodData{pod, cost}));
    EXPECT_EQ(response.Results.size(), static_cast<std::size_t>(pod.DrawCount));
    EXPECT_EQ(response.LotteryInfo.LotteryId, lottery.LotteryId);
    std::int64_t after = 0;
    Server([&](ServerApi& s) { after = s.GetVirtualCurrency(PlayerId())[cost.CostTypeDetail]; });
    EXPECT_EQ(after, before - cost.CostAmount);
    EXPECT_EQ(Await(userLotteries->Get(lottery.LotteryId)).DrawnCount, pod.DrawCount);
}

TEST_F(LotteryServiceTest, TheDrawButtonsOfALotteryFollowItsPodsAndThePlayersCounts) {
    // Fixed dates far on either side of the present keep the reset cases independent of the clock.
    const auto past = "2020-01-01T00:00:00Z";
    const auto future = "2099-01-01T00:00:00Z";
    struct Case {
        const char* name;
        std::vector<MasterLotteryPods> pods;
        nlohmann::json record;  // null: none stored
        // The four flags stand in the order one-draw active, ten-draw active, one-draw enabled,
        // ten-draw enabled. Active means the lottery has such a button, and enabled means a draw
        // is left on it.
        LotteryService::LotteryStatus expected;
    };
    // In the last case pod "a" has no count and would be enabled, while "b" has its one draw used.
    // The result is disabled, so the later pod has replaced the earlier one. In the second case 99
    // draws change nothing, as a limit of 0 is no limit.
    const std::vector<Case> cases = {
        {"a daily paid one-shot alone is no one-draw button",
         {Pod("one", 1, {Stones("PS", 50)}, 1, "Daily")}, nullptr, {false, false, false, false}},
        {"no limit is always enabled", {Pod("one", 1, {Stones("TS", 50)}), Pod("ten", 10, {Stones("TS", 500)})},
         {{"LotteryId", "TestLottery"}, {"LotteryPods", {{{"LotteryPodId", "one"}, {"DrawnCount", 99}}}}}, {true, true, true, true}},
        {"three of three is used up", {Pod("ten", 10, {Stones("TS", 500)}, 3, "Daily")},
         {{"LotteryId", "TestLottery"}, {"LotteryPods", {{{"LotteryPodId", "ten"}, {"DrawnCount", 3}, {"ResetAt", future}}}}},
         {false, true, false, false}},
        {"three of three past its reset is enabled", {Pod("ten", 10, {Stones("TS", 500)}, 3, "Daily")},
         {{"LotteryId", "TestLottery"}, {"LotteryPods", {{{"LotteryPodId", "ten"}, {"DrawnCount", 3}, {"ResetAt", past}}}}},
         {false, true, false, true}},
        {"no record: every limited pod is enabled", {Pod("ten", 10, {Stones("TS", 500)}, 3, "Daily")}, nullptr,
         {false, true, false, true}},
        {"the later one-draw pod wins", {Pod("a", 1, {Stones("TS", 50)}, 1, "Daily"), Pod("b", 1, {Ticket(1)}, 1, "Weekly")},
         {{"LotteryId", "TestLottery"}, {"LotteryPods", {{{"LotteryPodId", "b"}, {"DrawnCount", 1}}}}}, {true, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.record.is_null()) Record(c.record);
        auto status = Await(service->GetLotteryStatus(Lottery(c.pods)));
        EXPECT_EQ(status.IsOneLotteryButtonActive, c.expected.IsOneLotteryButtonActive);
        EXPECT_EQ(status.IsTenLotteryButtonActive, c.expected.IsTenLotteryButtonActive);
        EXPECT_EQ(status.IsOneLotteryButtonEnabled, c.expected.IsOneLotteryButtonEnabled);
        EXPECT_EQ(status.IsTenLotteryButtonEnabled, c.expected.IsTenLotteryButtonEnabled);
        // Leaves a clean start for the next case: the client's copy is dropped and the stored
        // record is replaced by one without pod counts. A later case that stores nothing itself
        // would otherwise be judged by this case's counts.
        userLotteries->CacheClear("TestLottery");
        Record({{"LotteryId", "TestLottery"}});
    }
}

TEST_F(LotteryServiceTest, ThePurseForAPodSetCountsTheTicketOfTheLastTicketCost) {
    Purse(70, 30, 1);
    // The balances stand as 0, paid 70, free 30 and tickets 3, the last from one grant of three
    // uses.
    EXPECT_EQ(Await(service->GetCostResourceAsync({Pod("p", 1, {Ticket(1)})})), LotteryCostResource(0, 70, 30, 3));
    // The player still holds the three tickets, but no cost asks for one, so the count is 0.
    EXPECT_EQ(Await(service->GetCostResourceAsync({Pod("p", 1, {Stones("TS", 5)})})), LotteryCostResource(0, 70, 30, 0));
    // With two item costs in one pod the later one names the ticket to count, so the order of the
    // costs matters.
    EXPECT_EQ(LotteryService::GetCostDetail({Pod("p", 1, {Ticket(1), Cost{"ItemId", "other", 1}})}), "other");
    EXPECT_FALSE(LotteryService::GetCostDetail({Pod("p", 1, {Stones("TS", 5)})}).has_value());
}

TEST_F(LotteryServiceTest, EnoughTicketsDecideAtOnceAndTooFewShowTheNoticeOnce) {
    Purse(0, 0, 1);
    Platform::Async::Task<Status> road;
    // Three tickets are held and five are asked for, so the button opens a notice and the task
    // stays open.
    auto* dialog = Open(road, {Pod("ticket", 1, {Ticket(5)})});
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->IsEnoughTicket);
    UI::DialogParts::RaiseClick(dialog->ticketButton);
    RunFrames(3);  // 50 ms: the second click is dropped
    UI::DialogParts::RaiseClick(dialog->ticketButton);
    Settle(30);
    auto notices = Live<UI::NotificationDialog>();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->titleText->text(), "チケット不足");
    EXPECT_EQ(notices[0]->messageText->text(), "チケットが足りません。");
    EXPECT_FALSE(road.IsCompleted());
    // The notice alone decides nothing; it takes the select dialog's close button to end the task,
    // with no draw chosen.
    UI::DialogParts::RaiseClick(dialog->closeButton);
    ASSERT_TRUE(RunUntilDone(road));
    EXPECT_FALSE(road.GetResult().IsDraw);

    Platform::Async::Task<Status> enough;
    // The price equals the holding, 3 of 3, which is the edge at which the tickets are just
    // enough.
    auto* again = Open(enough, {Pod("ticket", 1, {Ticket(3)})});
    ASSERT_TRUE(again);
    UI::DialogParts::RaiseClick(again->ticketButton);
    // Ten frames are allowed because a ticket draw has no confirmation step to wait for; the last
    // check of the test makes sure none was opened.
    ASSERT_TRUE(RunUntilDone(enough, 10));
    EXPECT_TRUE(enough.GetResult().IsDraw);
    EXPECT_EQ(enough.GetResult().SelectPodData.MasterLotteryPods.LotteryPodId, "ticket");
    EXPECT_TRUE(Live<PurchaseConfirmationDialog>().empty());
}

TEST_F(LotteryServiceTest, DecliningTheConfirmationKeepsTheDialogAndConfirmingDraws) {
    Purse(50, 100, 0);
    Platform::Async::Task<Status> road;
    // The price of 120 is more than either balance alone, so it can be met only by adding 50 and
    // 100.
    auto* dialog = Open(road, {Pod("stones", 10, {Stones("TS", 120)})});
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsEnoughStone);
    // Declines twice, by the cancel button and then by the back key, and both must lead back to
    // the same open select dialog.
    for (bool back : {false, true}) {
        UI::DialogParts::RaiseClick(dialog->currencyButton);
        auto* confirmation = Confirmation();
        ASSERT_TRUE(confirmation);
        // The reference turns empty once its object is destroyed, so it can be watched without
        // touching a dead pointer.
        Ref<GameObject> gone(confirmation->gameObject());
        if (back) {
            bool transition = false;
            confirmation->OnBack(transition).Forget();
        } else {
            UI::DialogParts::RaiseClick(confirmation->cancelButton);
        }
        EXPECT_TRUE(RunUntil([&] { return !gone; }, 120));
        Settle(10);
        EXPECT_FALSE(road.IsCompleted());
        EXPECT_EQ(Live<GachaSelectDialog>().size(), 1u);
    }
    // A third click on the same dialog shows that two declines have not used it up. The totals run
    // from 50 + 100 = 150 down to 150 - 120 = 30.
    UI::DialogParts::RaiseClick(dialog->currencyButton);
    auto* confirmation = Confirmation();
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->beforeText->text(), "150");
    EXPECT_EQ(confirmation->afterText->text(), "30");
    UI::DialogParts::RaiseClick(confirmation->confirmButton);
    ASSERT_TRUE(RunUntilDone(road));
    EXPECT_TRUE(road.GetResult().IsDraw);
    EXPECT_EQ(road.GetResult().SelectPodData.Cost.CostAmount, 120);
    EXPECT_EQ(Live<GachaSelectDialog>().size(), 1u);  // the caller closes it after the draw
}

TEST_F(LotteryServiceTest, BuyingFromTheShortageDialogOpensThePaidShopAboveTheSelectDialog) {
    // Free stones do not count towards a paid price: 5 against 10 is a shortage, although 105
    // stones are held in all. The paid remainder would be 5 - 10 = -5, so the fixed below-zero
    // text stands in its place.
    Purse(5, 100, 0);
    Platform::Async::Task<Status> road;
    auto* dialog = Open(road, {Pod("paid", 1, {Stones("PS", 10)}, 1, "Daily")});
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->payOneShotButtonObject->activeSelf());
    EXPECT_FALSE(dialog->freeCostObject->activeSelf());
    EXPECT_FALSE(dialog->IsEnoughStone);
    EXPECT_EQ(dialog->paidRemainText->text(), PurchaseConfirmationDialog::BelowZeroText);
    UI::DialogParts::RaiseClick(dialog->payOneShotButton);
    auto* shortage = Confirmation();
    ASSERT_TRUE(shortage);
    EXPECT_EQ(shortage->titleText->text(), "神玉不足");
    // On a shortage this button means "buy", so the task ends with IsPurchase set and IsDraw not.
    UI::DialogParts::RaiseClick(shortage->decideButton);
    ASSERT_TRUE(RunUntilDone(road));
    EXPECT_TRUE(road.GetResult().IsPurchase);
    EXPECT_FALSE(road.GetResult().IsDraw);
    Settle(30);
    bool shopOpen = false;
    // Searches all objects by the start of the name, since the copy's name may carry a suffix, and
    // requires it to be active in the hierarchy, because an object that merely exists does not
    // prove the shop is open.
    for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
        if (go->name().rfind("InAppPurchaseUI", 0) == 0 && go->activeInHierarchy()) shopOpen = true;
    EXPECT_TRUE(shopOpen);
    EXPECT_EQ(Live<GachaSelectDialog>().size(), 1u);
}

TEST_F(LotteryServiceTest, ADialogGoneUndecidedEndsTheRoadAsAClose) {
    Purse(0, 0, 0);
    Platform::Async::Task<Status> road;
    auto* dialog = Open(road, {Pod("stones", 1, {Stones("TS", 10)})});
    ASSERT_TRUE(dialog);
    // Removes the whole screen without any button being pressed. The waiting task must notice this
    // and end; otherwise its caller would wait forever.
    Platform::Core::Object::Destroy(UI::DialogParts::ScreenRootObject(dialog));
    ASSERT_TRUE(RunUntilDone(road, 30));
    EXPECT_FALSE(road.GetResult().IsDraw);
    EXPECT_FALSE(road.GetResult().IsPurchase);
}

TEST_F(LotteryServiceTest, ADrawClearsTheLotteryCachesOnlyWhenItSucceeds) {
    std::vector<RemoteAPI::ApiCacheClearType> cleared;
    cache->OnCleared().Subscribe([&](RemoteAPI::ApiCacheClearType type) { cleared.push_back(type); });
    Record({{"LotteryId", "TestLottery"}, {"DrawnCount", 1}});
    // Puts the count 1 into the client's cache. The server's record is then moved to 2, so each
    // later read tells by its number whether it came from the cache or from the server.
    EXPECT_EQ(Await(userLotteries->Get("TestLottery")).DrawnCount, 1);
    Record({{"LotteryId", "TestLottery"}, {"DrawnCount", 2}});
    const SelectPodData pod{Pod("stones", 1, {Stones("TS", 10)}), Stones("TS", 10)};

    drawFails = true;
    EXPECT_TRUE(Failure(service->DrawLotteryAsync("TestLottery", pod)));
    // A failed draw must leave the caches alone: no clearing is announced, and the next read still
    // gives the cached 1.
    EXPECT_TRUE(cleared.empty());
    EXPECT_EQ(Await(userLotteries->Get("TestLottery")).DrawnCount, 1);

    drawFails = false;
    auto response = Await(service->DrawLotteryAsync("TestLottery", pod));
    ASSERT_EQ(response.Results.size(), 1u);
    // Two calls are noted, the failed one at index 0 and the successful one at index 1, so the
    // checks below look at the second.
    ASSERT_EQ(drawArguments.size(), 2u);
    EXPECT_EQ(drawArguments[1]["LotteryId"], "TestLottery");
    EXPECT_EQ(drawArguments[1]["LotteryPodId"], "stones");
    EXPECT_EQ(drawArguments[1]["LotteryPodCost"]["CostTypeDetail"], "TS");
    EXPECT_EQ(drawArguments[1]["LotteryPodCost"]["CostAmount"], 10);
    // Comparing the whole list demands exactly one clearing, of the lottery type; a repeated
    // clearing or one of another type would fail too.
    EXPECT_EQ(cleared, std::vector<RemoteAPI::ApiCacheClearType>{RemoteAPI::ApiCacheClearType::Lottery});
    EXPECT_EQ(Await(userLotteries->Get("TestLottery")).DrawnCount, 2);
}

TEST_F(LotteryServiceTest, TheSelectDialogSaysWhatADrawConsumesAndWhatIsLeft) {
    // Shown in place of a number whenever a remainder falls below zero.
    const std::string red = PurchaseConfirmationDialog::BelowZeroText;
    auto factory = HeaderScope().Resolve<GachaSelectDialogAsyncFactory>();
    LotteryModel ending;
    ending.EndAt = ParseIsoDateTime("2024-05-31T23:59:00Z");
    struct Case {
        const char* name;
        std::vector<MasterLotteryPods> pods;
        int paid, free, tickets;
        LotteryModel lottery;
        std::string info;
        bool enoughTicket, enoughStone;
        std::string ticketRemain, paidRemain, freeRemain;
        bool ticketPanel, freePanel, oneShot;
        std::string period;  // "" hidden
    };
    // In the third case 40 stones are paid from 30 free and 50 paid. The free ones go first and
    // fall short, so their remainder shows the below-zero text, and the missing 10 come off the
    // paid ones: 50 - 10 = 40. In the last case 20 - 10 leaves 10.
    const std::vector<Case> cases = {
        {"tickets or stones", {Pod("t", 10, {Ticket(10)}), Pod("s", 10, {Stones("TS", 40)})}, 50, 30, 1200, ending,
         "チケットを10枚 または 神玉を40個消費してガチャを10回行います", true, true, "", "", "", true, true, false,
         "2024/5/31/ 23:59"},
        {"tickets alone", {Pod("t", 1, {Ticket(10)})}, 0, 0, 3, LotteryModel{}, "チケットを10枚消費してガチャを1回行います", false, false,
         "", "", "", true, false, false, ""},
        {"stones, free ones first", {Pod("s", 10, {Stones("TS", 40)})}, 50, 30, 0, ending, "神玉を40個消費してガチャを10回行います", false,
         true, "", "40", red, false, true, false, "2024/5/31/ 23:59"},
        {"paid stones only", {Pod("s", 1, {Stones("PS", 10)})}, 5, 100, 0, LotteryModel{}, "神玉(有償)を10個消費してガチャを1回行います",
         false, false, "", red, "100", false, false, false, ""},
        {"the daily paid one-shot", {Pod("d", 1, {Stones("PS", 10)}, 1, "Daily")}, 20, 0, 0, LotteryModel{},
         "神玉(有償)を10個消費してガチャを1回行います", false, true, "", "10", "0", false, false, true, ""},
    };
    // The ticket part waits for the ticket's icon, which the test's ticket (an item without an icon
    // of its own) never shows, so its balances are read here from the stone pods and the format.
    EXPECT_EQ(GachaSelectDialog::GroupThousands(1190), "1,190");
    // 999 is the largest number without a separator, and 1234567 needs two, so both the edge and
    // the repetition are covered.
    EXPECT_EQ(GachaSelectDialog::GroupThousands(999), "999");
    EXPECT_EQ(GachaSelectDialog::GroupThousands(1234567), "1,234,567");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog is made straight from the factory with its balances in the argument, so no
        // purse, record or service takes part.
        GachaSelectDialogArg arg{"title", c.paid, c.free, c.tickets, c.pods, c.lottery};
        auto creation = factory->Create(arg);
        ASSERT_TRUE(RunUntilDone(creation));
        auto* dialog = creation.GetResult()->GetComponentInChildren<GachaSelectDialog>(true);
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(RunUntil([&] { return dialog->Shown(); }, 60));
        Settle(300);
        EXPECT_EQ(dialog->titleText->text(), "title");
        EXPECT_EQ(dialog->infoText->text(), c.info);
        EXPECT_EQ(dialog->IsEnoughTicket, c.enoughTicket);
        EXPECT_EQ(dialog->IsEnoughStone, c.enoughStone);
        // An expected remainder left empty means it is not checked in that case, not that the text
        // must be empty.
        if (!c.ticketRemain.empty()) EXPECT_EQ(dialog->itemRemainText->text(), c.ticketRemain);
        if (!c.paidRemain.empty()) EXPECT_EQ(dialog->paidRemainText->text(), c.paidRemain);
        if (!c.freeRemain.empty()) EXPECT_EQ(dialog->freeRemainText->text(), c.freeRemain);
        EXPECT_EQ(dialog->ticketButtonObject->activeSelf(), c.ticketPanel);
        EXPECT_EQ(dialog->freeCostObject->activeSelf(), c.freePanel);
        EXPECT_EQ(dialog->payOneShotButtonObject->activeSelf(), c.oneShot);
        bool currency = false;
        // Takes the kind of each pod from its first cost. One stone pod is enough to call for the
        // currency button, unless the paid one-shot button takes its place.
        for (const auto& pod : c.pods) currency |= pod.Costs.front().CostType == "CurrencyCode";
        EXPECT_EQ(dialog->currencyButtonObject->activeSelf(), currency && !c.oneShot);
        EXPECT_EQ(dialog->purchasePeriodObject->activeSelf(), !c.period.empty());
        if (!c.period.empty()) EXPECT_EQ(dialog->purchasePeriodText->text(), c.period);
        // The back key is the close button.
        int closes = 0;
        // Subscribed before the back key is sent, as the event is raised during that call and a
        // later subscriber would miss it.
        dialog->OnCloseButtonClicked().Subscribe([&](const Platform::Reactive::Unit&) { ++closes; });
        bool transition = false;
        // The returned task is not awaited, so the check that follows also shows that the close
        // event is raised at once and not some frames later.
        dialog->OnBack(transition).Forget();
        EXPECT_EQ(closes, 1);
        // Takes the dialog away and runs two frames, so that the next case starts without the
        // dialog of this one.
        Platform::Core::Object::Destroy(creation.GetResult()->gameObject());
        RunFrames(2);
    }
}

}  // namespace
}  // namespace Orvik::Testing
