/*
 * Exercises a shop purchase from the controller down to the backend, and the dialog that asks the
 * player to confirm it. The controller tests register their own "PurchaseItem" function and record
 * its arguments, the cache clears and the change signals, so a purchase can be judged by its side
 * effects. A further test runs against the backend's own function and the shipped store. The
 * dialog tests instantiate the shipped template, feed it balances and costs, and read the
 * resulting texts, panels and events.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/reactive/Subjects.h"
#include "services/backend/CloudFunctionRegistry.h"
#include "src/models/StoreItemModel.h"
#include "src/remoteapi/APIExceptions.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/BackendInventoryAPI.h"
#include "src/remoteapi/BackendPurchaseItemAPI.h"
#include "src/remoteapi/IAPIError.h"
#include "src/shop/purchase/PurchaseConfirmationDialog.h"
#include "src/shop/purchase/PurchaseController.h"
#include "src/shop/purchase/PurchaseTemplates.h"
#include "tests/repositories/RepositoryFixture.h"
#include "tests/testing/EngineFixture.h"
#include "tests/testing/ShippedContent.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Testing {
namespace {

using namespace std::chrono;
using Orvik::Services::Backend::CloudFunctionAnswer;
using Orvik::Services::Backend::CloudFunctionContext;
using Platform::Reactive::Unit;

// Counts the API errors handed to it, so that a test can tell an error that was handled once from
// one that was dropped or reported twice.
class CountingHandler : public RemoteAPI::IAPIErrorHandler {
public:
    void HandleApiError(const RemoteAPI::IAPIError&) override { ++count; }
    int count = 0;
};

// Builds an item whose store and catalog halves share one id. Prices are keyed by currency code,
// and a currency left out of the map is how the tests express "not sold for this". Without a
// schedule the item has no sales period.
std::shared_ptr<const StoreItemModel> StoreItem(Platform::Backend::CurrencyAmounts prices,
                                                std::optional<SharedModels::EventSchedule> schedule = std::nullopt) {
    Platform::Backend::StoreItem store;
    store.ItemId = Shipped::kLuckyBell;
    store.VirtualCurrencyPrices = std::move(prices);
    Platform::Backend::CatalogItem catalog;
    catalog.ItemId = Shipped::kLuckyBell;
    catalog.ItemClass = "Portable";
    return std::make_shared<StoreItemModel>(store, catalog, nullptr, std::move(schedule), std::nullopt, std::nullopt);
}

// The controller against the backend in process, whose "PurchaseItem" answers as the test says.
class PurchaseControllerTest : public Repository::Testing::RepositoryFixture {
protected:
    // The base set-up has to run first, since the service and the inventory API come from it. The
    // registered function reads the answer member when it is called, not when it is registered, so
    // a test can replace the answer at any point before its purchase.
    void SetUp() override {
        RepositoryFixture::SetUp();
        Service().Functions().RegisterFunction("PurchaseItem", [this](CloudFunctionContext& c) {
            arguments.push_back(c.argument);
            return answer;
        });
        cache = std::make_shared<RemoteAPI::ApiCacheController>(
            std::vector<std::shared_ptr<RemoteAPI::IApiCacheControllable>>{Get<RemoteAPI::BackendInventoryAPI>()});
        // Clears are kept as a list and not as a flag, so that a repeated clear or one of the
        // wrong type shows up in the comparison.
        cache->OnCleared().Subscribe([this](RemoteAPI::ApiCacheClearType type) { cleared.push_back(type); });
        changed->Subscribe([this](const Unit&) { ++signals; });
        controller = std::make_shared<PurchaseController>(std::make_shared<RemoteAPI::BackendPurchaseItemAPI>(), cache, changed);
    }

    // The default answer grants one item with an amount of 2. Its id differs from that of the item
    // bought, so the test sees the server's grant and not an echo of the request.
    CloudFunctionAnswer answer = CloudFunctionAnswer::Ok(R"({"Granted":{"Items":[{"ItemId":"x","Amount":2}]}})");
    std::vector<nlohmann::json> arguments;
    std::shared_ptr<RemoteAPI::ApiCacheController> cache;
    std::vector<RemoteAPI::ApiCacheClearType> cleared;
    std::shared_ptr<Platform::Reactive::Subject<Unit>> changed = std::make_shared<Platform::Reactive::Subject<Unit>>();
    int signals = 0;
    std::shared_ptr<PurchaseController> controller;
};

TEST_F(PurchaseControllerTest, ABoughtItemClearsOnceSignalsOnceAndAnswersTheGrant) {
    // The item has two prices so that the choice is visible: asking for GD must send 500, not the
    // 20 of PS.
    auto granted = Await(controller->PurchaseShopItem("0.0.1", "GoldStore", StoreItem({{"GD", 500}, {"PS", 20}}), "GD"));
    ASSERT_TRUE(granted);
    ASSERT_EQ(granted->Granted.Items.size(), 1u);
    EXPECT_EQ(granted->Granted.Items[0].Amount, 2);
    ASSERT_EQ(arguments.size(), 1u);
    EXPECT_EQ(arguments[0]["CatalogVersion"], "0.0.1");
    EXPECT_EQ(arguments[0]["StoreId"], "GoldStore");
    EXPECT_EQ(arguments[0]["ItemId"], Shipped::kLuckyBell);
    EXPECT_EQ(arguments[0]["Price"], 500);
    EXPECT_EQ(arguments[0]["VirtualCurrency"], "GD");
    EXPECT_EQ(cleared, std::vector<RemoteAPI::ApiCacheClearType>{RemoteAPI::ApiCacheClearType::Purchased});
    EXPECT_EQ(signals, 1);
}

TEST_F(PurchaseControllerTest, ARefusalIsHandledAndChangesNothing) {
    // Set before the purchase, because the registered function returns whatever this member holds
    // at the time of the call.
    answer = CloudFunctionAnswer::Error("OUT_OF_STOCK");
    CountingHandler handler;
    // The handler is declared before the registration, so it is destroyed after it and is never
    // gone while still registered.
    auto registration = RemoteAPI::BackendAPI::RegisterHandler(handler);
    // A refusal by the backend does not reach the caller as an exception: the handler receives the
    // error and the awaited result is null. The cache and the change signal stay untouched, as
    // nothing was bought.
    EXPECT_EQ(Await(controller->PurchaseShopItem("0.0.1", "GoldStore", StoreItem({{"GD", 500}}), "GD")), nullptr);
    EXPECT_EQ(handler.count, 1);
    EXPECT_TRUE(cleared.empty());
    EXPECT_EQ(signals, 0);
}

TEST_F(PurchaseControllerTest, AnUnpricedCurrencyFailsBeforeTheCall) {
    // The item is priced in GD alone, so looking up PS throws std::out_of_range. This is a
    // caller's error and not an API error, hence the exception; the empty argument list shows that
    // the backend was never asked.
    EXPECT_THROW(controller->PurchaseShopItem("0.0.1", "GoldStore", StoreItem({{"GD", 500}}), "PS").GetResult(), std::out_of_range);
    EXPECT_TRUE(arguments.empty());
}

// The controller against the backend's own "PurchaseItem" and the shipped gold store.
class ShippedPurchaseTest : public Repository::Testing::RepositoryFixture {};

TEST_F(ShippedPurchaseTest, TheGoldStoreSellsAndAnUnpricedCurrencyFailsTheCallWith1051) {
    // No API is given to the cache controller, because this test looks at the grant and the
    // failure code and not at clearing.
    auto cache = std::make_shared<RemoteAPI::ApiCacheController>(std::vector<std::shared_ptr<RemoteAPI::IApiCacheControllable>>{});
    auto changed = std::make_shared<Platform::Reactive::Subject<Unit>>();
    PurchaseController controller(std::make_shared<RemoteAPI::BackendPurchaseItemAPI>(), cache, changed);
    auto item = StoreItem({{"GD", 200}});
    auto granted = Await(controller.PurchaseShopItem("0.0.1", "GoldStore", item, "GD"));
    ASSERT_TRUE(granted);
    ASSERT_EQ(granted->Granted.Items.size(), 1u);
    EXPECT_EQ(granted->Granted.Items[0].ItemId, Shipped::kLuckyBell);

    RemoteAPI::BackendPurchaseItemAPI api;
    // The API is called directly here. Through the controller this request would never leave,
    // because the item carries no PS price and the lookup would throw first; only the direct call
    // shows how the backend itself answers.
    auto failure = Failure(api.PurchaseItem(context, "0.0.1", "GoldStore", Shipped::kLuckyBell, 200, "PS"));
    ASSERT_TRUE(failure);
    try {
        std::rethrow_exception(failure);
    } catch (const RemoteAPI::ClientAPIException& e) {
        EXPECT_EQ(static_cast<int>(e.Error.Error), 1051);
    } catch (...) {
        ADD_FAILURE() << "not a ClientAPIException";
    }
}

// The confirmation dialog built from its shipped template.
class PurchaseConfirmationDialogTest : public EngineFixture {
protected:
    // The template is kept in a fixture member because Instantiate receives only a raw pointer to
    // it. Each call replaces the template held before, so the tests that loop destroy their dialog
    // before making the next.
    PurchaseConfirmationDialog* Make() {
        templ = PurchaseTemplates::PurchaseConfirmationDialogTemplate();
        auto* go = Platform::Core::Instantiate(templ.get());
        return go->GetComponent<PurchaseConfirmationDialog>();
    }
    static std::string Text(const Platform::Core::Ref<Platform::UI::Text>& text) { return text->text(); }
    static bool Shown(const Platform::Core::Ref<Platform::Core::GameObject>& go) { return go->activeSelf(); }

    UI::UITemplates::Template templ;
};

DateTime May31() { return DateTime{sys_days{year{2024} / 5 / 31}} + hours{23} + minutes{59}; }

// The text after the purchase is the balance minus the cost: 100 - 300 gives "-200", 100 - 30
// gives "70" and 10 - 30 gives "-20". An item without a price in the asked currency costs nothing
// here, so 100 stays "100". The paid note appears for the PS purchase, and the period appears when
// there is an end to show.
TEST_F(PurchaseConfirmationDialogTest, TheBalanceAfterAndThePeriodByKindOfPurchase) {
    const std::string red = PurchaseConfirmationDialog::BelowZeroText;
    SharedModels::EventSchedule schedule;
    schedule.EndAt = May31();
    struct Case {
        const char* name;
        // The rows call different overloads of Show, one for store items and one for lotteries, so
        // each row carries its own call. The lambdas capture the schedule and the lottery by
        // reference; both are declared before the rows and outlive them.
        std::function<void(PurchaseConfirmationDialog&)> show;
        std::string after;
        bool paid;
        bool period;
        std::string periodText;
    };
    LotteryModel lottery;
    lottery.EndAt = May31();
    const std::vector<Case> cases = {
        {"a store item beyond the balance", [&](auto& d) { d.Show("m", "PS", 100, StoreItem({{"PS", 300}}, schedule)).Forget(); },
         "-200", true, true, "2024/5/31 23:59"},
        {"a store item without that price", [&](auto& d) { d.Show("m", "FS", 100, StoreItem({{"PS", 300}})).Forget(); }, "100", false,
         false, ""},
        {"a lottery", [&](auto& d) { d.Show("m", "TS", 100, 30, lottery).Forget(); }, "70", false, true, "2024/5/31/ 23:59"},
        {"a lottery without an end", [&](auto& d) { d.Show("m", "TS", 10, 30, LotteryModel{}).Forget(); }, "-20", false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* dialog = Make();
        // No frame runs between this call and the checks, so Show has to fill in the texts before
        // it first waits. The task it returns is dropped, as nobody answers the dialog here.
        c.show(*dialog);
        EXPECT_EQ(Text(dialog->confirmText), "m");
        EXPECT_EQ(Text(dialog->afterText), c.after);
        EXPECT_EQ(dialog->paidText->gameObject()->activeSelf(), c.paid);
        EXPECT_EQ(Shown(dialog->purchasePeriodObject), c.period);
        if (c.period) EXPECT_EQ(Text(dialog->purchasePeriodText), c.periodText);
        Platform::Core::Object::Destroy(dialog->gameObject());
        RunFrames(1);
    }
    EXPECT_EQ(red, "<color=#cc0204>0</color>");
}

TEST_F(PurchaseConfirmationDialogTest, TheShortagePanelSpendsFreeStonesFirstButNotForPaidOnlyCosts) {
    const std::string red = PurchaseConfirmationDialog::BelowZeroText;
    struct Case {
        const char* code;
        int free, paid, cost;
        std::string freeRemain, paidRemain, total;
    };
    // For TS the cost of 50 takes all 30 free stones, shown as the red zero, and 20 of the paid
    // ones, leaving 80. For PS the free 30 stay as they are, and the paid 20 - 50 falls below
    // zero, so the red zero stands in place of -30. The total is what the player owns before
    // paying: 130 and 50.
    for (const auto& c : std::vector<Case>{{"TS", 30, 100, 50, red, "80", "130"}, {"PS", 30, 20, 50, "30", red, "50"}}) {
        SCOPED_TRACE(c.code);
        auto* dialog = Make();
        PurchaseConfirmationDialogArg arg;
        arg.IsShortage = true;
        // The argument goes in before the first frame. After that frame the title, the panel and
        // the button must already be those of a shortage, before ShowShortage supplies the
        // numbers.
        dialog->Inject(arg);
        RunFrames(1);
        EXPECT_EQ(Text(dialog->titleText), PurchaseConfirmationDialog::ShortageTitle);
        EXPECT_TRUE(Shown(dialog->shortagePanel));
        EXPECT_FALSE(Shown(dialog->confirmPanel));
        EXPECT_TRUE(dialog->decideButton->gameObject()->activeSelf());
        EXPECT_FALSE(dialog->confirmButton->gameObject()->activeSelf());
        dialog->ShowShortage("short", c.free, c.paid, c.code, c.cost).Forget();
        EXPECT_EQ(Text(dialog->freePossessionText), std::to_string(c.free));
        EXPECT_EQ(Text(dialog->freeRemainText), c.freeRemain);
        EXPECT_EQ(Text(dialog->paidPossessionText), std::to_string(c.paid));
        EXPECT_EQ(Text(dialog->paidRemainText), c.paidRemain);
        EXPECT_EQ(Text(dialog->totalText), c.total);
        Platform::Core::Object::Destroy(dialog->gameObject());
        RunFrames(1);
    }
}

TEST_F(PurchaseConfirmationDialogTest, BackAndAnOutsideCloseAnswerAsCancel) {
    for (bool back : {true, false}) {
        SCOPED_TRACE(back ? "back key" : "destroyed from outside");
        auto* dialog = Make();
        // The reference turns false once the object is destroyed, which a raw pointer cannot tell.
        // The loop below waits on it.
        Platform::Core::Ref<Platform::Core::GameObject> go(dialog->gameObject());
        int cancels = 0, confirms = 0;
        dialog->OnCancel().Subscribe([&](const Unit&) { ++cancels; });
        dialog->OnConfirm().Subscribe([&](const Unit&) { ++confirms; });
        if (back) {
            bool transition = false;
            dialog->OnBack(transition).Forget();
        } else {
            Platform::Core::Object::Destroy(go.get());
        }
        // Both ways out must end with the object gone and exactly one cancel. A caller waiting for
        // an answer would otherwise hang when the dialog is destroyed under it.
        EXPECT_TRUE(RunUntil([&] { return !go; }, 120));
        EXPECT_EQ(cancels, 1);
        EXPECT_EQ(confirms, 0);
    }
}

TEST_F(PurchaseConfirmationDialogTest, AConfirmedDialogClosedByItsCallerSendsNoCancel) {
    auto* dialog = Make();
    Platform::Core::Ref<Platform::Core::GameObject> go(dialog->gameObject());
    int cancels = 0, confirms = 0;
    dialog->OnCancel().Subscribe([&](const Unit&) { ++cancels; });
    dialog->OnConfirm().Subscribe([&](const Unit&) { ++confirms; });
    RunFrames(1);
    UI::DialogParts::RaiseClick(dialog->confirmButton);
    // The close follows the click at once, with no frame between. Destroying an unanswered dialog
    // sends a cancel, as the test before shows, so this one makes sure that an answer already
    // given suppresses it and the caller does not get both.
    dialog->HideAndDestroy().Forget();
    EXPECT_TRUE(RunUntil([&] { return !go; }, 120));
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(cancels, 0);
}

}  // namespace
}  // namespace Orvik::Testing
