/*
 * Drives real-money purchases through the facade, from deciding which products may be sold to
 * recording what the player has spent. SetUp joins one key pair, one store configuration, one
 * module and one age repository, so a purchase begun on the facade passes through the store and
 * the module, is checked by the backend and comes back to be recorded. A test that buys first
 * starts the store with Started() and writes the player's record with Age(). The store answers in
 * later frames, so frames are run before dialogs, signals or balances are read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/PlayerPrefs.h"
#include "platform/core/SystemClock.h"
#include "platform/purchasing/ReceiptSigner.h"
#include "platform/purchasing/StorePurchasing.h"
#include "src/app/IApp.h"
#include "src/data/AgeLimitationModel.h"
#include "src/data/Json.h"
#include "src/models/StoreItemModel.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendInventoryAPI.h"
#include "src/remoteapi/BackendStoreAPI.h"
#include "src/remoteapi/BackendUserDataAPI.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"
#include "src/repositories/AgeLimitationRepository.h"
#include "src/repositories/IStoreRepository.h"
#include "src/repositories/InventoryRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/repositories/TitleDataRepository.h"
#include "src/shop/inapppurchase/InAppPurchaseGooglePlayModule.h"
#include "src/shop/inapppurchase/InAppPurchaseService.h"
#include "src/shop/inapppurchase/OrvikInAppPurchase.h"
#include "src/strings/StringTable.h"
#include "tests/repositories/RepositoryFixture.h"

namespace Orvik::InAppPurchase {
namespace {

using Platform::Purchasing::ReceiptSigner;
using Platform::Purchasing::ScriptedOutcome;
using Platform::Purchasing::StorePurchasing;
using namespace std::chrono;
using Platform::Reactive::Unit;

// Keeps each titled dialog as "title: message" in one list. Information and errors look alike
// there, so a test tells them apart by the title.
class DialogRecorder : public IApp {
public:
    Platform::Async::Task<> NotifyInformation(std::string title, std::string message) override {
        shown.push_back(title + ": " + message);
        co_return;
    }
    Platform::Async::Task<> NotifyError(std::string title, std::string message) override {
        shown.push_back(title + ": " + message);
        co_return;
    }
    // The exception overload leaves no entry, so an empty list does not prove that no exception
    // was reported.
    Platform::Async::Task<> NotifyError(std::exception_ptr) override { co_return; }
    std::vector<std::string> shown;
};

// The facade over the shipped real-money store, the store stand-in and the backend in process; the
// device clock is fixed (2026-01-10 12:00 UTC unless a test moves it).
class OrvikInAppPurchaseTest : public Repository::Testing::RepositoryFixture {
protected:
    // The public key is set before the base SetUp, which brings up the backend that checks
    // receipts with it. The files under dataDir are written after it, once the fixture has its
    // directory.
    void SetUp() override {
        storePublicKey = key.PublicKeyPem();
        RepositoryFixture::SetUp();
        Platform::Core::SystemClock::SetFixed(Platform::Core::SystemClock::TimePoint(sys_days{2026y / January / 10} + 12h));
        // The store signs with the private half of the pair whose public half the backend holds.
        // With two different pairs the receipts of these tests would be refused.
        Platform::Core::WriteFileAtomically(dataDir + "/store.key", key.PrivateKeyPem(), 0600);
        StorePurchasing::Configure({ORVIK_SOURCE_DIR "/assets/services/store-products.json", dataDir + "/store.key",
                                    dataDir + "/store-purchases.json"});
        module->SetApp(&dialogs);
        ages = Get<Repository::AgeLimitationRepository>();
        // The service gets the same age repository that Age() writes and the tests read, so a
        // recorded purchase shows up in ages without another lookup.
        service = std::make_shared<InAppPurchaseService>(Get<Repository::InventoryRepository>(), Get<Repository::IStoreRepository>(),
                                                         Get<Repository::TitleDataRepository>(), ages,
                                                         Get<RemoteAPI::BackendStoreAPI>());
        facade = NewFacade();
    }
    // The facade is disposed while the repositories under it still exist. The clock is
    // process-wide, so it is reset here or the fixed date would leak into the tests that run next.
    void TearDown() override {
        facade->Dispose();
        Platform::Core::SystemClock::Reset();
        RepositoryFixture::TearDown();
    }
    // Builds a facade on the fixture's shared module, service, age repository and changed subject.
    // The cache controller is handed the inventory, user data and read-only data APIs. Dialogs
    // from the facade and from the module land in the same recorder.
    std::shared_ptr<OrvikInAppPurchase> NewFacade() {
        auto made = std::make_shared<OrvikInAppPurchase>(
            Get<Repository::IStoreRepository>(), module, ages, Get<Repository::StoreModelFactory>(), service,
            std::make_shared<RemoteAPI::ApiCacheController>(std::vector<std::shared_ptr<RemoteAPI::IApiCacheControllable>>{
                Get<RemoteAPI::BackendInventoryAPI>(), Get<RemoteAPI::BackendUserDataAPI>(), Get<RemoteAPI::BackendUserReadOnlyDataAPI>()}),
            StringTable::Load(), changed);
        made->SetApp(&dialogs);
        return made;
    }
    // Initialize() finishes before the store has answered, and the two frames let that answer
    // arrive. A failed ASSERT leaves only this helper, not the test that called it.
    void Started() {
        Await(facade->Initialize());
        RunFrames(2);
        ASSERT_TRUE(module->Initialized());
    }
    // Writes a whole new record, so the sum and date left by an earlier purchase are replaced and
    // not added to.
    void Age(int year, int month, int spent, DateTime lastPurchase) {
        AgeLimitationModel record;
        record.BirthYear = year;
        record.BirthMonth = month;
        record.CurrencySum = spent;
        record.LastPurchasedAt = lastPurchase;
        Await(ages->Set(context, record));
    }
    // The ids are a copy of the list as it stands now. Call it again after a purchase or a fetch,
    // as an earlier result does not follow the facade.
    std::vector<std::string> Active() {
        std::vector<std::string> ids;
        for (const auto& product : facade->ActiveProducts()) ids.push_back(product->ItemId());
        return ids;
    }
    // Reads the balance on the server's side, so it shows what was really granted and not what the
    // client believes.
    std::int64_t Paid() {
        std::int64_t paid = 0;
        Server([&](Services::Backend::ServerApi& s) { paid = s.GetVirtualCurrency(PlayerId())["PS"]; });
        return paid;
    }

    // One pair for each test, as the fixture object is made anew every time. Both halves used in
    // SetUp must come from this member.
    ReceiptSigner key = ReceiptSigner::Generate();
    DialogRecorder dialogs;
    std::shared_ptr<InAppPurchaseGooglePlayModule> module = std::make_shared<InAppPurchaseGooglePlayModule>();
    std::shared_ptr<Repository::AgeLimitationRepository> ages;
    std::shared_ptr<InAppPurchaseService> service;
    // Handed to the facade when it is built. The tests listen to it for the currency signal that
    // follows a recorded purchase.
    std::shared_ptr<Platform::Reactive::Subject<Unit>> changed = std::make_shared<Platform::Reactive::Subject<Unit>>();
    // Declared last and so destroyed first, before the module, service and repository it was built
    // from.
    std::shared_ptr<OrvikInAppPurchase> facade;
};

// Makes a product "p" with a price of 100 in "RM", the same for every case. Only the class,
// platform, period and stock vary, so a refusal can come only from one of these.
std::shared_ptr<const StoreItemModel> MakeProduct(std::string itemClass, std::optional<std::string> platform,
                                              std::optional<SharedModels::EventSchedule> schedule = std::nullopt,
                                              std::optional<SharedModels::StoreItemStock> stock = std::nullopt) {
    Platform::Backend::StoreItem store{"p", {{"RM", 100}}, std::nullopt};
    Platform::Backend::CatalogItem catalog;
    catalog.ItemId = "p";
    catalog.ItemClass = std::move(itemClass);
    return std::make_shared<StoreItemModel>(store, catalog, nullptr, std::move(schedule), std::move(stock), std::move(platform));
}

TEST_F(OrvikInAppPurchaseTest, AProductIsActiveOnlyOnItsPlatformInItsClassPeriodAndStock) {
    const DateTime now = UtcNow();
    SharedModels::EventSchedule running, later;
    running.StartAt = now - days(1);
    running.EndAt = now + days(1);
    later.StartAt = now + days(1);
    later.EndAt = now + days(2);
    struct Case {
        const char* name;
        std::shared_ptr<const StoreItemModel> product;
        bool active;
    };
    // Each row changes one condition from an accepted product. A missing and an empty platform
    // both mean no restriction, while a given one is compared with its case: "Android" passes and
    // "android" does not. A period or stock that is absent does not limit the product.
    const std::vector<Case> cases = {
        {"no platform", MakeProduct("rm_stone", std::nullopt), true},
        {"an empty platform", MakeProduct("rm_stone", ""), true},
        {"Android", MakeProduct("rm_stone", "Android"), true},
        {"android", MakeProduct("rm_stone", "android"), false},
        {"iOS", MakeProduct("rm_stone", "iOS"), false},
        {"not a real-money class", MakeProduct("Ticket", ""), false},
        {"within its period", MakeProduct("rm_stone", "", running), true},
        {"before its period", MakeProduct("rm_stone", "", later), false},
        {"a stock of 1", MakeProduct("rm_stone", "", std::nullopt, SharedModels::StoreItemStock{"s", 1}), true},
        {"a stock of 0", MakeProduct("rm_stone", "", std::nullopt, SharedModels::StoreItemStock{"s", 0}), false},
    };
    // The store is never started here, so the check has to work on the product alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Await(facade->ValidateIapProduct(c.product)), c.active);
    }
}

TEST_F(OrvikInAppPurchaseTest, TheMonthsCapRefusesWhatWouldPassItAndANewMonthStartsAgain) {
    Started();
    const DateTime now = UtcNow();
    struct Case {
        const char* name;
        int spent;
        DateTime last;
        const char* product;
        bool refused;
    };
    // The cap itself may be reached but not passed: 9880 spent plus 120 makes 10000 and is
    // allowed, while the larger pack goes over and is refused. In the last row the same 9880 was
    // spent in December 2025, so it does not count in January 2026 and the larger pack goes
    // through.
    const std::vector<Case> cases = {
        {"reaching the cap exactly", 9880, now, "stone_pack_120", false},
        {"passing it", 9880, now, "stone_pack_600", true},
        {"spent last month", 9880, DateTime(sys_days{2025y / December / 20}), "stone_pack_600", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is written again in each round, because the purchase of the first row would
        // otherwise add to the sum the second row starts from.
        Age(2012, 1, c.spent, c.last);  // 14: a cap of 10000
        dialogs.shown.clear();
        Await(facade->Purchase(c.product));
        RunFrames(3);
        if (c.refused) {
            // The whole list is compared, so a refused purchase must show this one dialog and no
            // completion after it.
            EXPECT_EQ(dialogs.shown, std::vector<std::string>{"購入制限: 今月の購入金額の上限（10000円）に達しているため購入できません。"});
        } else {
            ASSERT_FALSE(dialogs.shown.empty());
            // rfind with position 0 tests for a prefix. The rest of the message names the product
            // and is left open.
            EXPECT_EQ(dialogs.shown[0].rfind("購入完了: ", 0), 0u) << dialogs.shown[0];
        }
    }
}

TEST_F(OrvikInAppPurchaseTest, AValidatedPurchaseIsRecordedThenTheCurrencyAndTheProductsSignal) {
    Started();
    Age(1990, 5, 0, DateTimeMin);
    std::vector<std::string> signals;
    // Both subscriptions write into one list, so the comparison below checks their order as well
    // as their number.
    changed->Subscribe([&](Unit) { signals.push_back("currency"); });
    facade->OnActiveProductsChanged().Subscribe([&](Unit) { signals.push_back("products"); });
    Await(facade->Purchase("stone_pack_starter"));
    // Purchase() returns once the module has dealt with the store's answer. The record is written
    // and the signals are sent after that, which is why the list is still empty here and is then
    // waited for.
    EXPECT_TRUE(signals.empty()) << "the purchase ends at the processed signal";
    RunUntil([&] { return signals.size() == 2; }, 300);
    EXPECT_EQ(signals, (std::vector<std::string>{"currency", "products"}));
    EXPECT_EQ(Paid(), 300);
    auto record = Await(ages->Get(context));
    ASSERT_TRUE(record);
    // The sum counts the price and not the stones: the pack costs 160 and grants 300.
    EXPECT_EQ(record->CurrencySum, 160);
    const auto active = Active();
    EXPECT_EQ(std::count(active.begin(), active.end(), "stone_pack_starter"), 0) << "its stock of 1 is used";
}

TEST_F(OrvikInAppPurchaseTest, ABoughtLoginPackLeavesTheListUntilFiveDaysBeforeItsEnd) {
    Started();
    Age(1990, 5, 0, DateTimeMin);
    const auto before = Active();
    ASSERT_EQ(std::count(before.begin(), before.end(), "login_pack_30"), 1);
    Await(facade->Purchase("login_pack_30"));
    // Waits until the purchase has reached the list. Moving the clock earlier could mix the
    // purchase itself with the dates tested below.
    RunUntil([&] { auto a = Active(); return std::count(a.begin(), a.end(), "login_pack_30") == 0; }, 300);
    // The backend's clock bought it on 2026-01-01 00:00: its days start at the 19:00 reset and run 30
    // days, to 2026-01-31 19:00.
    for (const auto& [when, active] : std::vector<std::pair<sys_days, bool>>{{2026y / January / 26, false}, {2026y / January / 27, true}}) {
        // Both dates are taken at midnight. With the end at 2026-01-31 19:00, the 26th leaves 5
        // days and 19 hours, so the pack stays hidden. The 27th leaves 4 days and 19 hours, so it
        // may be bought again.
        Platform::Core::SystemClock::SetFixed(Platform::Core::SystemClock::TimePoint(when));
        // The products are fetched again after each move of the clock, so that the list is judged
        // by the new time.
        Await(facade->FetchProducts());
        auto ids = Active();
        EXPECT_EQ(std::count(ids.begin(), ids.end(), "login_pack_30"), active ? 1 : 0);
    }
}

TEST_F(OrvikInAppPurchaseTest, APurchaseDeliveredForAProductNoLongerActiveIsStillRecorded) {
    Started();
    Age(1990, 5, 0, DateTimeMin);
    Await(facade->Purchase("login_pack_30"));
    RunUntil([&] { auto a = Active(); return std::count(a.begin(), a.end(), "login_pack_30") == 0; }, 300);
    ASSERT_EQ(Await(ages->Get(context))->CurrencySum, 480);
    // Delivered again (a restart, another device): the pack is not active, yet it is recorded and
    // the lists told.
    int signals = 0;
    changed->Subscribe([&](Unit) { ++signals; });
    facade->OnActiveProductsChanged().Subscribe([&](Unit) { ++signals; });
    // Calls the handler directly, without the store or a receipt. The price must be found although
    // the pack has left the active list: 480 from the first purchase and 480 from this one give
    // 960.
    Await(facade->OnPurchased({"login_pack_30", "token.again"}));
    EXPECT_EQ(Await(ages->Get(context))->CurrencySum, 960);
    EXPECT_EQ(signals, 2);
}

TEST_F(OrvikInAppPurchaseTest, WithoutTheStoreOrWithADeferredPurchaseNothingIsRecorded) {
    // Before Initialize() the facade refuses to set up purchasing by throwing. After it, the same
    // call does nothing, as seen further down.
    EXPECT_THROW(facade->InitializePurchasing(), std::logic_error);
    Age(1990, 5, 0, DateTimeMin);
    auto initialize = facade->Initialize();
    Await(std::move(initialize));
    // The store answers its initialisation a frame later: until then nothing is asked of it.
    ASSERT_FALSE(module->Initialized());
    // No frame has run since Initialize(), so the store is not ready. The purchase ends quietly,
    // with no dialog and nothing left open in the store.
    Await(facade->Purchase("stone_pack_120"));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(StorePurchasing::Unconfirmed().empty());
    RunFrames(2);
    // The number of requests sent so far is the baseline: a repeated Initialize() must not add to
    // it.
    const auto sent = transport->sent.size();
    Await(facade->Initialize());
    EXPECT_EQ(transport->sent.size(), sent) << "a second Initialize reads nothing";
    facade->InitializePurchasing();  // initialised already: nothing

    // A deferred purchase has not been paid for. It must neither be recorded nor grant stones,
    // however the waiting call ends.
    StorePurchasing::Script("stone_pack_120", ScriptedOutcome::Deferred);
    bool recorded = false;
    changed->Subscribe([&](Unit) { recorded = true; });
    Await(facade->Purchase("stone_pack_120"));
    RunFrames(3);
    EXPECT_FALSE(recorded);
    EXPECT_EQ(Paid(), 0);
}

}  // namespace
}  // namespace Orvik::InAppPurchase
