/*
 * Drives the battle pass screen, its level purchase dialog and its premium reward list against a
 * test backend, from the header button to the stored result. The fixture registers the templates
 * and catalog assets, and its helpers write player data on the backend and then clear the client's
 * cached reads. A test sets title data before Start and player data after it, opens the screen,
 * and polls with RunUntil, because loading and purchases take several frames. Two tests skip the
 * screen and run the purchase controller alone against backend functions replaced by refusing
 * ones.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/animation/AnimationAssets.h"
#include "platform/assets/TemplateRegistry.h"
#include "src/battle/assembly/BodyKindBuilders.h"
#include "src/network/BodyTemplates.h"
#include "services/backend/CloudFunctionRegistry.h"
#include "services/backend/ServerApi.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/characters/photobooth/PhotoBoothPresenter.h"
#include "src/characters/photobooth/PhotoBoothTemplates.h"
#include "src/data/BattlePass.h"
#include "src/data/Json.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/repositories/BattlePassRepository.h"
#include "src/home/bars/HeaderView.h"
#include "src/shop/battlepass/BattlePassPremiumRewardListPresenter.h"
#include "src/shop/battlepass/BattlePassPremiumRewardListView.h"
#include "src/shop/battlepass/BattlePassPromotionView.h"
#include "src/shop/battlepass/BattlePassPurchaseController.h"
#include "src/shop/battlepass/BattlePassPurchaseLevelPresenter.h"
#include "src/shop/battlepass/BattlePassPurchaseLevelView.h"
#include "src/shop/battlepass/BattlePassRewardListItem.h"
#include "src/shop/battlepass/BattlePassRewardListItemIcon.h"
#include "src/shop/battlepass/BattlePassTemplates.h"
#include "src/shop/battlepass/BattlePassUIPresenter.h"
#include "src/shop/battlepass/BattlePassUIView.h"
#include "src/shop/purchase/PurchaseConfirmationDialog.h"
#include "src/shop/purchase/PurchaseServicesInstaller.h"
#include "src/shop/purchase/PurchaseTemplates.h"
#include "src/shop/purchase/RewardConfirmationDialog.h"
#include "src/ui/ConfirmationDialog.h"
#include "src/ui/DialogParts.h"
#include "src/ui/ItemDetailToast.h"
#include "src/ui/NotificationDialog.h"
#include "src/ui/Tab.h"
#include "src/ui/Toast.h"
#include "tests/home/bars/HomeShellFixture.h"

namespace Orvik {
namespace {

using nlohmann::json;
using Services::Backend::ServerApi;

// The shipped pass "BattlePass01": normal top level 5, exp table 1..10 (level n starts at
// (n - 1) × 100), level 1 gold, level 2 a charm and (premium) a lantern icon, level 5 gold,
// level 10 (premium, promoted) a skin; the premium pass costs "PS" 980.
constexpr const char* kPass = "BattlePass01";
constexpr const char* kPremiumItem = "battlepass01_premium";
namespace Seed {
constexpr const char* Onibi = "4a64530e-3995-4c36-b25c-6730071a7bfd";  // a killer
}  // namespace Seed

class BattlePassTest : public Home::Testing::HomeShellFixture {
protected:
    // Each registration here except AnimationAssets::EnsureRegistered has its counterpart in
    // TearDown; one added here needs one there, or it stays in place for the tests that follow.
    void SetUp() override {
        HomeShellFixture::SetUp();
        PurchaseServicesInstaller::Register();
        Platform::Animation::AnimationAssets::EnsureRegistered();
        Network::BodyTemplates::Register();
        Battle::BodyKindBuilders::Install();
        PhotoBooth::PhotoBoothTemplates::Register();
        BattlePassTemplates::Register();
        Platform::Assets::TemplateRegistry::Register(PurchaseTemplates::RewardConfirmationDialogAddress,
                                                     [] { return PurchaseTemplates::RewardConfirmationDialogTemplate(); });
        // Addresses that are built by code templates. They enter the catalog as GameObjects
        // without a file, and the set both removes duplicates between the lists and lets the loop
        // below skip them, so no address is added twice.
        std::set<std::string> own;
        for (const auto& address : BattlePassTemplates::Addresses()) own.insert(address);
        for (const auto& address : PhotoBooth::PhotoBoothTemplates::Addresses()) own.insert(address);
        own.insert(PurchaseTemplates::PurchaseConfirmationDialogAddress);
        own.insert(PurchaseTemplates::RewardConfirmationDialogAddress);
        for (const auto& body : Network::BodyTemplates::Entries()) own.insert(body.address);
        for (const auto& address : own) AddCatalogAsset(address, "GameObject");
        // Every shipped file: the icons, bodies, sounds and master data the rewards lead to.
        std::ifstream shipped(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
        const auto catalog = json::parse(shipped);
        for (const auto& asset : catalog.at("assets")) {
            const auto address = asset.at("address").get<std::string>();
            // An entry without a file has nothing to load from, and the template addresses were
            // added above.
            if (!asset.contains("file") || own.contains(address)) continue;
            AddCatalogAsset(address, asset.at("type").get<std::string>(), asset.at("file").get<std::string>());
        }
    }
    // The base fixture is torn down first, while the templates and builders are still registered,
    // and only then are they removed.
    void TearDown() override {
        HomeShellFixture::TearDown();
        BattlePassTemplates::Unregister();
        PhotoBooth::PhotoBoothTemplates::Unregister();
        Battle::BodyKindBuilders::Uninstall();
        Network::BodyTemplates::Unregister();
        PurchaseServicesInstaller::Unregister();
        Platform::Assets::TemplateRegistry::Unregister(PurchaseTemplates::RewardConfirmationDialogAddress);
    }

    // Written on the backend; the client's cached read goes, as after a battle.
    void SetStatus(int level, int exp, std::vector<int> received = {}, std::vector<int> premiumReceived = {}) {
        // The stored form is an array with one object for this pass: nlohmann reads a braced list
        // of string-and-value pairs as an object. The whole text is rewritten, so levels received
        // earlier are forgotten unless passed in again.
        const auto text = json::array({{{"BattlePassId", kPass},
                                        {"Exp", exp},
                                        {"Level", level},
                                        {"ReceivedRewardLevels", received},
                                        {"ReceivedPremiumRewardLevels", premiumReceived}}})
                              .dump();
        const auto id = PlayerId();
        backend->RunServer([&](ServerApi& s) { s.UpdateUserReadOnlyData(id, {{"BattlePassStatus", text}}, Services::Backend::UserDataPermission::Private); });
        Refresh();
    }
    // Drops the client's cached reads of data the test changed on the backend.
    static void Refresh() {
        // Both kinds of read are cleared because the helpers change status, currency and items
        // alike. Without this the client could go on showing values read before the change.
        auto cache = AppContainer().Resolve<RemoteAPI::ApiCacheController>();
        cache->Clear(RemoteAPI::ApiCacheClearType::BattleFinished);
        cache->Clear(RemoteAPI::ApiCacheClearType::RewardReceived);
    }
    // Adds to the balance rather than setting it. The tests' sums, such as 1000 - 980 = 20, count
    // on a new player holding no "PS".
    void AddCurrency(const std::string& code, int amount) {
        const auto id = PlayerId();
        backend->RunServer([&](ServerApi& s) { s.AddVirtualCurrency(id, code, amount); });
        Refresh();
    }
    // The premium pass is an item the player holds, not a field of BattlePassStatus, so SetStatus
    // neither grants it nor takes it away.
    void GrantPremium() {
        const auto id = PlayerId();
        backend->RunServer([&](ServerApi& s) { s.GrantItems(id, "0.0.1", {kPremiumItem}); });
        Refresh();
    }
    // Reads on the backend, past the client's cache, so it shows what was really charged.
    std::map<std::string, std::int64_t> Balances() {
        const auto id = PlayerId();
        std::map<std::string, std::int64_t> balances;
        backend->RunServer([&](ServerApi& s) { balances = s.GetVirtualCurrency(id); });
        return balances;
    }
    // A player whose status was never written has no entry; that reads as an empty list and comes
    // back as a default status, with nothing received.
    SharedModels::BattlePassStatus StoredStatus() {
        const auto id = PlayerId();
        std::string text;
        backend->RunServer([&](ServerApi& s) {
            auto data = s.GetUserReadOnlyData(id, std::vector<std::string>{"BattlePassStatus"});
            text = data.contains("BattlePassStatus") ? data.at("BattlePassStatus").value : "[]";
        });
        auto list = Json::Parse<std::vector<SharedModels::BattlePassStatus>>(text);
        return list.empty() ? SharedModels::BattlePassStatus{} : list[0];
    }

    // The first live component of the type on an active object. Objects already marked for
    // destruction are skipped, since they can linger for a while and a closing dialog would
    // otherwise still count as open.
    template <class T>
    static T* Alive() {
        for (auto* c : Live<T>())
            if (!c->gameObject()->IsDestroyRequested() && c->gameObject()->activeInHierarchy()) return c;
        return nullptr;
    }
    // Looked up again on each call, so a screen that is closing or inactive is not returned.
    BattlePassUIPresenter* Screen() { return Alive<BattlePassUIPresenter>(); }
    BattlePassUIView* View() {
        auto* screen = Screen();
        return screen ? screen->view.get() : nullptr;
    }

    // Opens the screen from the header and waits for its list.
    void Open(std::size_t rows = 4) {
        // The number of rows is the number of levels with rewards: 4 for the shipped table (1, 2,
        // 5 and 10), fewer when a test writes its own table. Started, the row count and the
        // barriers are awaited together because the list fills in after the screen appears.
        Press(Header()->battlePassButton);
        ASSERT_TRUE(RunUntil([&] { return Screen() && Screen()->Started() && View()->Items().size() == rows && OpenBarriers() == 0; }, 2000))
            << Logged() << TopName() << " screen " << (Screen() != nullptr) << " started " << (Screen() && Screen()->Started())
            << " rows " << (View() ? View()->Items().size() : 99) << " barriers " << OpenBarriers();
        Settle(30);
    }
    BattlePassRewardListItem* Row(int level) {
        for (auto* row : View()->Items())
            if (row->Level() == level) return row;
        return nullptr;
    }
    // A row can hold a normal and a premium icon for the same level; the flag tells them apart.
    // Gives null when the level has no row or no icon of that kind.
    BattlePassRewardListItemIcon* Icon(int level, bool premium) {
        auto* row = Row(level);
        if (!row) return nullptr;
        for (const auto& ref : row->Icons())
            if (ref && ref->IsPremium() == premium) return ref.get();
        return nullptr;
    }
    // A null icon counts as not receivable, and likewise as not received below.
    static bool Receivable(BattlePassRewardListItemIcon* icon) { return icon && IsShown(icon->receive); }
    static bool Received(BattlePassRewardListItemIcon* icon) { return icon && IsShown(icon->achieved); }
    void Tap(BattlePassRewardListItemIcon* icon) {
        ASSERT_NE(icon, nullptr);
        UI::DialogParts::RaiseClick(icon->button);
    }
    // Answers the confirmation on show (the application's or the purchase one) once it has faded in.
    bool Confirm(bool yes = true) {
        PurchaseConfirmationDialog* purchase = nullptr;
        UI::ConfirmationDialog* plain = nullptr;
        const bool shown = RunUntil([&] {
            // The purchase dialog takes precedence, and plain is then left null, so only one of
            // the two gets the click. The lambda assigns both pointers on each poll, so after
            // success they refer to the dialog seen last.
            purchase = Alive<PurchaseConfirmationDialog>();
            plain = purchase ? nullptr : Alive<UI::ConfirmationDialog>();
            return purchase || plain;
        }, 600);
        EXPECT_TRUE(shown) << "no confirmation";
        // Returns without a click when nothing appeared; callers wrap the call in ASSERT_TRUE to
        // stop there.
        if (!shown) return false;
        Settle(30);
        if (purchase) UI::DialogParts::RaiseClick(yes ? purchase->confirmButton : purchase->cancelButton);
        if (plain) UI::DialogParts::RaiseClick(yes ? plain->confirmButton : plain->cancelButton);
        Settle(30);
        return true;
    }
    std::string Logged() {
        std::string text;
        for (const auto& line : log->Messages()) text += line + "\n";
        return text;
    }
    // Empty while no notice is open, so a test can poll it against the expected text.
    std::string NoticeMessage() {
        auto* notice = Alive<UI::NotificationDialog>();
        return notice && notice->messageText ? notice->messageText->text() : std::string();
    }
};

TEST_F(BattlePassTest, TheHeaderOpensThePassWithItsLevelsMarksAndPromotion) {
    Start();
    // Level 2 starts at 100 and level 3 at 200, so 150 lies halfway through level 2.
    SetStatus(2, 150);
    Open();
    auto* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->levelText->text(), "2");
    EXPECT_EQ(view->expText->text(), "150");
    EXPECT_EQ(view->nextExpText->text(), "200");
    // The gauge is the total exp over the next level's base, 150 / 200 = 0.75, not the share
    // within the level, which would be 0.5.
    EXPECT_FLOAT_EQ(view->expGauge->fillAmount(), 0.75f);
    EXPECT_EQ(view->normalMaxLevelText->text(), "5");
    EXPECT_EQ(view->premiumMaxLevelText->text(), "10");
    EXPECT_TRUE(IsShown(view->premiumPassLockIcon));
    EXPECT_TRUE(view->buyPremiumPassButton->interactable());
    EXPECT_TRUE(view->purchaseLevelButton->interactable());
    EXPECT_TRUE(IsShown(view->purchaseText));
    EXPECT_FALSE(IsShown(view->purchasedText));
    std::vector<int> levels;
    for (auto* row : view->Items()) levels.push_back(row->Level());
    // Only levels with a reward get a row, and level 2 gets a single row for its normal and
    // premium rewards.
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 5, 10}));
    EXPECT_TRUE(Receivable(Icon(1, false)));
    EXPECT_TRUE(Receivable(Icon(2, false)));
    EXPECT_FALSE(Receivable(Icon(5, false))) << "not reached";
    // Level 2 is reached, so the lock comes from the missing premium pass alone.
    EXPECT_TRUE(IsShown(Icon(2, true)->lockIcon));
    EXPECT_FALSE(Receivable(Icon(2, true))) << "premium not held";
    // The promoted skin of level 10 poses in the booth, the booth at its own place.
    EXPECT_EQ(view->promotionView->levelText->text(), "10");
    EXPECT_TRUE(view->promotionView->characterShot->gameObject()->activeSelf());
    EXPECT_FALSE(view->promotionView->rewardIcon->gameObject()->activeSelf());
    ASSERT_NE(Screen()->CharacterBooth(), nullptr);
    EXPECT_FLOAT_EQ(Screen()->CharacterBooth()->gameObject()->transform()->position().x, 300.0f);

    // A level above the player's opens the detail popup and receives nothing.
    Tap(Icon(5, false));
    ASSERT_TRUE(RunUntil([&] { return Alive<UI::ItemDetailToast>() != nullptr; }, 600));
    EXPECT_TRUE(StoredStatus().ReceivedRewardLevels.empty());
    // Removes the popup's whole screen root, not just the toast, so that the reward dialog is what
    // the later check finds on top.
    Platform::Core::Object::Destroy(UI::DialogParts::ScreenRootObject(Alive<UI::ItemDetailToast>()));
    Settle(10);

    // A reached level receives: the reward dialog above, the badge cleared, the marks updated.
    std::vector<LobbyBadgeUpdateModel> badges;
    // Subscribed before the tap, because a subject passes on only what is published after the
    // subscription.
    auto badge = AppContainer().Resolve<Platform::Reactive::Subject<LobbyBadgeUpdateModel>>()->Subscribe(
        [&](const LobbyBadgeUpdateModel& m) { badges.push_back(m); });
    Tap(Icon(2, false));
    ASSERT_TRUE(RunUntil([&] { return Alive<RewardConfirmationDialog>() != nullptr && OpenBarriers() == 0; }, 1000));
    Settle(30);
    // rfind with position 0 is a prefix test, so a suffix after the dialog's name does not matter.
    EXPECT_EQ(TopName().rfind("RewardConfirmationDialog", 0), 0u) << TopName();
    ASSERT_FALSE(badges.empty());
    // An explicit false, which differs from an empty optional. It is expected although level 1 can
    // still be received.
    EXPECT_EQ(badges.back().BattlePassBadge, std::optional<bool>(false));
    EXPECT_TRUE(Received(Icon(2, false)));
    EXPECT_FALSE(Receivable(Icon(2, false)));
    EXPECT_TRUE(Receivable(Icon(1, false))) << "the other reached level keeps its mark";
    // Exactly the tapped level is stored; receiving does not sweep up level 1.
    EXPECT_EQ(StoredStatus().ReceivedRewardLevels, std::vector<std::int32_t>{2});
    // The callback holds badges by reference, so the subscription ends before the vector goes out
    // of scope.
    badge->Dispose();
}

TEST_F(BattlePassTest, LevelsFourToSevenAtOneHundredAskThreeHundredAndToastTheirLevels) {
    // The price is 100 per level. It is set before Start, so the client cannot have read another
    // price first.
    backend->RunServer([](ServerApi& s) { s.SetTitleData("BattlePassPriceOfLevel", R"({"CurrencyType":"PS","Price":100})"); });
    Start();
    GrantPremium();
    AddCurrency("PS", 500);
    // 300 is exactly where level 4 starts: (4 - 1) × 100.
    SetStatus(4, 300);
    Open();
    Press(View()->purchaseLevelButton);
    BattlePassPurchaseLevelPresenter* dialog = nullptr;
    // The presenter can be found before it has started, so its view is read only once Started()
    // holds.
    ASSERT_TRUE(RunUntil([&] { return (dialog = Alive<BattlePassPurchaseLevelPresenter>()) && dialog->Started(); }, 1000));
    Settle(30);
    auto* levels = dialog->view.get();
    EXPECT_EQ(levels->fromLevelText->text(), "4");
    EXPECT_EQ(levels->toLevelText->text(), "4");
    EXPECT_EQ(levels->fromCurrencyText->text(), "500");
    EXPECT_EQ(levels->toCurrencyText->text(), "500");
    // The target starts at the current level, so there is nothing to buy, the balance after
    // purchase equals the one before, and the button stays off.
    EXPECT_FALSE(levels->purchaseButton->interactable());
    EXPECT_TRUE(levels->Items().empty());
    EXPECT_FLOAT_EQ(levels->levelSlider->maxValue, 10.0f) << "the premium top level";

    // A change that overtakes another shows only the latest: 10 (gold and the skin) then 7 (gold).
    levels->levelSlider->SetValue(10.0f);
    // No frame runs between the two changes, so the work for 10 is still under way when 7 arrives.
    // Levels 5, 6 and 7 cost 3 × 100, leaving 500 - 300 = 200, and of these only level 5 carries a
    // reward.
    levels->levelSlider->SetValue(7.0f);
    ASSERT_TRUE(RunUntil([&] { return levels->toCurrencyText->text() == "200" && levels->Items().size() == 1; }, 600))
        << levels->toCurrencyText->text() << " " << levels->Items().size() << " " << levels->toLevelText->text() << Logged();
    // The extra frames give results for the overtaken 10 time to arrive; the checks are then made
    // again to show that they changed nothing.
    Settle(60);
    EXPECT_EQ(levels->toLevelText->text(), "7");
    EXPECT_EQ(levels->toCurrencyText->text(), "200");
    EXPECT_EQ(levels->Items().size(), 1u) << "no icon of the overtaken list stays";
    // Counts the objects under the content root as well as the view's own list, so an icon dropped
    // from the list but left in the scene is caught.
    EXPECT_EQ(levels->rewardContentRoot->childCount(), 1);
    EXPECT_TRUE(levels->purchaseButton->interactable());

    UI::DialogParts::RaiseClick(levels->purchaseButton);
    ASSERT_TRUE(RunUntil([&] { return Alive<PurchaseConfirmationDialog>() != nullptr; }, 600));
    Settle(30);
    const auto asked = Alive<PurchaseConfirmationDialog>()->confirmText->text();
    EXPECT_NE(asked.find("300"), std::string::npos) << asked;
    EXPECT_NE(asked.find("3"), std::string::npos) << asked;
    ASSERT_TRUE(Confirm());
    UI::Toast* toast = nullptr;
    // The pointer is assigned inside the condition, and the wait also needs the level part of the
    // toast to be shown, so a toast of another kind does not end it.
    ASSERT_TRUE(RunUntil([&] { return (toast = Alive<UI::Toast>()) && IsShown(toast->purchaseLevelRoot); }, 1200));
    EXPECT_EQ(toast->purchaseLevelFromText->text(), "4");
    EXPECT_EQ(toast->purchaseLevelToText->text(), "7");
    // Status and balance are read from the backend, so they prove the purchase itself and not just
    // what the toast says.
    EXPECT_EQ(StoredStatus().Level, 7);
    EXPECT_EQ(Balances().at("PS"), 200);
    ASSERT_TRUE(RunUntil([&] { return Alive<BattlePassPurchaseLevelPresenter>() == nullptr; }, 600)) << "a bought level closes the dialog";
    ASSERT_TRUE(RunUntil([&] { return View() && View()->levelText->text() == "7"; }, 1200)) << "the screen rebuilt after the toast";
}

TEST_F(BattlePassTest, ThePremiumPassBoughtInItsListUpdatesTheListAndTheScreen) {
    Start();
    AddCurrency("PS", 1000);
    Open();
    Press(View()->premiumRewardListButton);
    BattlePassPremiumRewardListPresenter* dialog = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (dialog = Alive<BattlePassPremiumRewardListPresenter>()) && dialog->Started() && OpenBarriers() == 0; }, 1200));
    Settle(30);
    auto* list = dialog->view.get();
    EXPECT_EQ(list->ItemMap().size(), 2u) << "the lantern icon of level 2 and the skin of level 10";
    EXPECT_EQ(list->priceText->text(), "980");
    EXPECT_TRUE(list->purchaseButton->interactable());
    ASSERT_NE(dialog->CharacterBooth(), nullptr);
    // The list opens over the screen, whose own booth stands at x = 300, so the second booth needs
    // a place of its own.
    EXPECT_FLOAT_EQ(dialog->CharacterBooth()->gameObject()->transform()->position().x, 400.0f);

    UI::DialogParts::RaiseClick(list->purchaseButton);
    // The premium pass asks through the general confirmation dialog, whereas a level purchase uses
    // PurchaseConfirmationDialog; Confirm answers either.
    ASSERT_TRUE(RunUntil([&] { return Alive<UI::ConfirmationDialog>() != nullptr; }, 600));
    ASSERT_TRUE(Confirm());
    // The text says that the purchase was made. The test does not answer the notice, so the list
    // and the screen have to update without that.
    ASSERT_TRUE(RunUntil([&] { return NoticeMessage() == "購入しました"; }, 1200));
    ASSERT_TRUE(RunUntil([&] { return !list->purchaseButton->gameObject()->activeSelf(); }, 1200)) << "hidden once premium";
    ASSERT_TRUE(RunUntil([&] { return IsShown(View()->purchasedText); }, 1200));
    EXPECT_FALSE(IsShown(View()->premiumPassLockIcon));
    // 1000 - 980 = 20, so the pass was charged once.
    EXPECT_EQ(Balances().at("PS"), 20);
}

// The controller alone, over the application's bindings, against a function that refuses.
TEST_F(BattlePassTest, ARefusedLevelPurchaseIsNoSuccessAndPublishesNothing) {
    Start();
    AddCurrency("PS", 2000);
    SetStatus(2, 150);
    auto controller = std::make_shared<BattlePassPurchaseController>(AppContainer());
    // One counter serves both streams, so a publication on either of them fails the test.
    int published = 0;
    auto premium = controller->OnPremiumPassPurchased().Subscribe([&](const BattlePassModel&) { ++published; });
    auto levels = controller->OnLevelPurchased().Subscribe([&](const BattlePassPurchaseController::LevelPurchase&) { ++published; });
    auto passes = Await(AppContainer().Resolve<Repository::BattlePassRepository>()->GetAll(RemoteAPI::APIContext(auth().CurrentSession())));
    ASSERT_EQ(passes.size(), 1u);

    // The target equals the current level, so the call ends with false before any question is
    // asked.
    EXPECT_FALSE(Await(controller->PurchaseLevel(passes[0], 2))) << "not above the current level";
    EXPECT_EQ(Alive<PurchaseConfirmationDialog>(), nullptr) << "no dialog for it";

    // Replaces the backend function by name. The refusal comes only after the player has
    // confirmed, so the dialog still has to appear below.
    backend->Functions().RegisterFunction("PurchaseBattlePassLevel", [](Services::Backend::CloudFunctionContext&) {
        return Services::Backend::CloudFunctionAnswer::Error("PRICE_MISMATCH");
    });
    auto buying = controller->PurchaseLevel(passes[0], 3);
    Settle(30);
    // The purchase should be waiting for its confirmation here. If it has already ended, GetResult
    // rethrows what stopped it, and the test reports that reason and not just a missing dialog.
    if (buying.IsCompleted()) {
        try {
            buying.GetResult();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    ASSERT_TRUE(Confirm());
    ASSERT_TRUE(RunUntil([&] { return buying.IsCompleted(); }, 1200));
    EXPECT_FALSE(buying.GetResult()) << "a refused level purchase is no success";

    // Leaves time for a late publication before the counter is read.
    Settle(30);
    EXPECT_EQ(published, 0);
    EXPECT_EQ(StoredStatus().Level, 2);
    // The callbacks hold published by reference, so both subscriptions end before it goes out of
    // scope.
    premium->Dispose();
    levels->Dispose();
}

TEST_F(BattlePassTest, ARefusedPremiumPurchaseIsNotAnnounced) {
    Start();
    AddCurrency("PS", 2000);
    auto controller = std::make_shared<BattlePassPurchaseController>(AppContainer());
    int published = 0;
    auto premium = controller->OnPremiumPassPurchased().Subscribe([&](const BattlePassModel&) { ++published; });
    auto passes = Await(AppContainer().Resolve<Repository::BattlePassRepository>()->GetAll(RemoteAPI::APIContext(auth().CurrentSession())));
    ASSERT_EQ(passes.size(), 1u);
    // The replacement answers with an error and charges nothing itself, so the balance check below
    // shows that no other step of the purchase took currency.
    backend->Functions().RegisterFunction("PurchaseItem", [](Services::Backend::CloudFunctionContext&) {
        return Services::Backend::CloudFunctionAnswer::Error("OUT_OF_SCHEDULE");
    });
    auto premiumBuying = controller->PurchasePremiumPass(passes[0]);
    ASSERT_TRUE(Confirm());
    ASSERT_TRUE(RunUntil([&] { return premiumBuying.IsCompleted(); }, 1200)) << TopName() << " " << NoticeMessage() << Logged();
    Settle(30);
    EXPECT_EQ(published, 0);
    EXPECT_EQ(Balances().at("PS"), 2000);
    premium->Dispose();
}

// A pass that has ended but is not closed, at the top of the exp table, promoting a killer.
TEST_F(BattlePassTest, AnEndedPassSellsNothingButListsItsPremiumAndAKillerPosesBothForms) {
    backend->RunServer([](ServerApi& s) {
        s.SetTitleData("EventSchedules", json::array({{{"BattlePassId", kPass},
                                                       {"StartAt", "2020-01-01T00:00:00Z"},
                                                       {"EndAt", "2021-01-01T00:00:00Z"},
                                                       {"CloseAt", "2099-01-01T00:00:00Z"}}})
                                             .dump());
        // Replaces the reward table: two levels, 1 and 3, which is why Open is told to expect 2
        // rows. The killer on level 3 is both premium and promoted.
        s.SetTitleData("BattlePassRewardTable", json::array({{{"BattlePassId", kPass}, {"Level", 1}, {"RewardId", "gold_pack_1000"}, {"Premium", false}, {"Promoted", false}},
                                                             {{"BattlePassId", kPass}, {"Level", 3}, {"RewardId", Seed::Onibi}, {"Premium", true}, {"Promoted", true}}})
                                                    .dump());
    });
    Start();
    SetStatus(10, 1000, {1});
    Open(2);
    auto* view = View();
    // Level 10 starts at 900 and is the last row of the table, so with 1000 exp there is no next
    // base to show.
    EXPECT_EQ(view->nextExpText->text(), "MAX") << "past the last row's base";
    // No lock here although the player does not hold the premium pass; on the running pass in the
    // first test it is shown.
    EXPECT_FALSE(IsShown(view->premiumPassLockIcon));
    EXPECT_FALSE(view->buyPremiumPassButton->interactable());
    EXPECT_FALSE(view->purchaseLevelButton->interactable());
    EXPECT_TRUE(IsShown(view->purchaseText)) << "ownership still shows";
    // Both forms of the promoted killer stand in the booth.
    int bodies = 0;
    // Bodies are counted by their place under the booth, so any standing elsewhere are left out,
    // as are those already being destroyed.
    for (auto* body : Live<Battle::AbstractCharacterBody>())
        if (!body->gameObject()->IsDestroyRequested() && body->transform()->IsChildOf(Screen()->CharacterBooth()->transform())) ++bodies;
    EXPECT_EQ(bodies, 2);

    // The button is not interactable, so the presenter's method is called directly to show that it
    // opens nothing by itself either.
    Await(Screen()->OpenPurchaseLevelUI(Screen()->BattlePassModels().front()));
    Settle(30);
    EXPECT_EQ(Alive<BattlePassPurchaseLevelPresenter>(), nullptr) << "no level purchase once ended";
    Press(view->premiumRewardListButton);
    BattlePassPremiumRewardListPresenter* list = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (list = Alive<BattlePassPremiumRewardListPresenter>()) && list->Started(); }, 1200));
    Settle(10);
    // Owning the pass hides this button, as in the purchase test; an ended schedule leaves it
    // visible and only turns it off.
    EXPECT_TRUE(list->view->purchaseButton->gameObject()->activeSelf());
    EXPECT_FALSE(list->view->purchaseButton->interactable()) << "shown, not for sale outside the schedule";
}

}  // namespace
}  // namespace Orvik
