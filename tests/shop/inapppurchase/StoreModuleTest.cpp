/*
 * Follows a purchase through a store module: the store's answer, the receipt check by the backend,
 * the grant of stones and the signals sent on the way. Dialogs and signals are all written as text
 * into one shared list, so each test compares the full sequence and its order. StartStore() has to
 * come before a purchase, and the list is cleared between steps. Besides the list, the tests look
 * at the paid balance and at the purchases the store still holds as unconfirmed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/backend/BackendClientAPI.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/SystemClock.h"
#include "platform/purchasing/ReceiptSigner.h"
#include "platform/purchasing/StorePurchasing.h"
#include "src/app/IApp.h"
#include "src/data/AgeLimitationModel.h"
#include "src/models/StoreItemModel.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendStoreAPI.h"
#include "src/repositories/AgeLimitationRepository.h"
#include "src/repositories/IStoreRepository.h"
#include "src/repositories/InventoryRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/repositories/TitleDataRepository.h"
#include "src/shop/inapppurchase/DummyPurchaseModule.h"
#include "src/shop/inapppurchase/InAppPurchaseGooglePlayModule.h"
#include "src/shop/inapppurchase/InAppPurchaseService.h"
#include "src/shop/inapppurchase/OrvikInAppPurchase.h"
#include "src/strings/StringTable.h"
#include "tests/repositories/RepositoryFixture.h"

namespace Orvik::InAppPurchase {
namespace {

using namespace Platform::Purchasing;
using Platform::Reactive::Unit;

// Writes down the dialogs it is asked for.
class RecordingApp : public IApp {
public:
    // Keeps a reference to the caller's list and not a list of its own, so that dialogs fall into
    // place between the module's signals. The list has to outlive this object.
    explicit RecordingApp(std::vector<std::string>& events) : events_(events) {}
    Platform::Async::Task<> NotifyInformation(std::string title, std::string message) override {
        events_.push_back("info " + title + " " + message);
        co_return;
    }
    Platform::Async::Task<> NotifyError(std::string title, std::string message) override {
        events_.push_back("error " + title + " " + message);
        co_return;
    }
    // Adds no event, so an exception reported this way does not show in the compared lists.
    Platform::Async::Task<> NotifyError(std::exception_ptr) override { co_return; }

private:
    std::vector<std::string>& events_;
};

// The Google Play module over the store stand-in, with the backend in process checking receipts
// with the store's key and the shipped real-money store.
class StoreModuleTest : public Repository::Testing::RepositoryFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp, which starts the backend that checks receipts with this key.
        storePublicKey = key.PublicKeyPem();
        RepositoryFixture::SetUp();
        Platform::Core::WriteFileAtomically(dataDir + "/store.key", key.PrivateKeyPem(), 0600);
        StorePurchasing::Configure({ORVIK_SOURCE_DIR "/assets/services/store-products.json", dataDir + "/store.key",
                                    dataDir + "/store-purchases.json"});
        module->SetApp(&dialogs);
        // Subscribed before the store is started, so that even the first signals are written down.
        Record(*module);
    }
    // Turns each signal of a module into one line of text with its id, code or reason. It takes
    // the interface, so the dummy module can be recorded into the same list.
    void Record(IInAppPurchaseModule& m) {
        m.OnProcessed().Subscribe([this](Unit) { events.push_back("processed"); });
        m.OnPurchased().Subscribe([this](const PurchasedData& d) { events.push_back("purchased " + d.ItemId); });
        m.OnReceiptVerificationError().Subscribe([this](const Platform::Backend::BackendError& e) {
            events.push_back("receipt error " + std::to_string(static_cast<int>(e.Error)));
        });
        m.OnPurchaseFailedError().Subscribe([this](PurchaseFailureReason r) { events.push_back("failed " + std::string(ToString(r))); });
        m.OnProductNotFoundError().Subscribe([this](const std::string& id) { events.push_back("not found " + id); });
    }
    // Registers the four products as consumables and makes the given module the store's listener.
    // The store answers in a later frame, so two are run before the caller checks Initialized().
    void StartStore(const std::shared_ptr<IStoreListener>& listener) {
        auto builder = ConfigurationBuilder::Instance(StandardPurchasingModule::Instance());
        for (const char* id : {"stone_pack_120", "stone_pack_600", "stone_pack_starter", "login_pack_30"})
            builder.AddProduct(id, ProductType::Consumable);
        StorePurchasing::Initialize(listener, builder);
        RunFrames(2);
    }
    std::int64_t Paid() {
        std::int64_t paid = 0;
        Server([&](Services::Backend::ServerApi& s) { paid = s.GetVirtualCurrency(PlayerId())["PS"]; });
        return paid;
    }

    ReceiptSigner key = ReceiptSigner::Generate();
    // Declared before dialogs, which holds a reference to it, and so destroyed after it.
    std::vector<std::string> events;
    RecordingApp dialogs{events};
    std::shared_ptr<InAppPurchaseGooglePlayModule> module = std::make_shared<InAppPurchaseGooglePlayModule>();
};

TEST_F(StoreModuleTest, EachStoreAnswerEndsInItsEvents) {
    StartStore(module);
    ASSERT_TRUE(module->Initialized());
    struct Case {
        const char* name;
        ScriptedOutcome outcome;
        std::vector<std::string> events;
        std::size_t unconfirmed;
        std::int64_t paid;  // stones granted
    };
    // "processed" comes first in every row, as it ends the wait whatever the answer was. Only the
    // paid row grants stones and reports a purchase.
    const std::vector<Case> cases = {
        {"paid", ScriptedOutcome::Purchased,
         {"processed", "info 購入完了 神玉 120個\nの購入が完了しました", "purchased stone_pack_120"}, 0, 120},
        {"cancelled", ScriptedOutcome::Cancelled, {"processed"}, 0, 0},
        {"refunded", ScriptedOutcome::Refunded, {"processed"}, 0, 0},
        {"pending", ScriptedOutcome::PendingThenApproved, {"processed"}, 1, 0},
        {"failed", ScriptedOutcome::Failed, {"processed", "failed PaymentDeclined"}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Stones stay with the player from row to row, so only the difference is compared.
        const auto before = Paid();
        // The script must be set before the purchase it decides. The reason is passed in every row
        // but shows only in the failed one.
        StorePurchasing::Script("stone_pack_120", c.outcome, PurchaseFailureReason::PaymentDeclined);
        module->Purchase("stone_pack_120");
        // Waits for as many events as the row expects. The two frames after it give an unexpected
        // extra event the chance to appear and break the comparison.
        RunUntil([&] { return !events.empty() && (c.events.size() == 1 || events.size() >= c.events.size()); }, 300);
        RunFrames(2);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(StorePurchasing::Unconfirmed().size(), c.unconfirmed);
        EXPECT_EQ(Paid() - before, c.paid);
    }
}

TEST_F(StoreModuleTest, RefusedReceiptsAreConfirmedOnlyWhenTheRefusalIsFinal) {
    StartStore(module);
    // A store whose key is not the one the service checks with: 1021 closes the purchase.
    Platform::Core::WriteFileAtomically(dataDir + "/other.key", ReceiptSigner::Generate().PrivateKeyPem(), 0600);
    // Replaces the store's configuration after it has started. The separate purchases file keeps
    // this store's purchases apart from those of the first one.
    StorePurchasing::Configure({ORVIK_SOURCE_DIR "/assets/services/store-products.json", dataDir + "/other.key",
                                dataDir + "/other-purchases.json"});
    events.clear();
    module->Purchase("stone_pack_600");
    RunUntil([&] { return !events.empty(); }, 300);
    RunFrames(2);
    EXPECT_EQ(events, std::vector<std::string>{"processed"});
    // Empty means the purchase was confirmed although nothing was granted, so the store will not
    // deliver it again.
    EXPECT_TRUE(StorePurchasing::Unconfirmed().empty());
    EXPECT_EQ(Paid(), 0);

    // A receipt the backend has seen: 1022 closes the purchase and publishes only OnProcessed.
    auto product = std::make_shared<Product>();
    product->definition = {"stone_pack_120", "stone_pack_120", ProductType::Consumable};
    const auto record = nlohmann::json{{"orderId", "GPA.seen"}, {"packageName", "com.orvik.client"}, {"productId", "stone_pack_120"},
                                       {"purchaseState", 0},        {"purchaseToken", "token.seen"}, {"quantity", 1}}
                            .dump();
    // Signed with the fixture's own key over the exact record text, so the backend accepts it even
    // though the configured store now signs with another key.
    const auto payload = nlohmann::json{{"json", record}, {"signature", key.Sign(record)}}.dump();
    product->receipt = nlohmann::json{{"Store", "GooglePlay"}, {"TransactionID", "token.seen"}, {"Payload", payload}}.dump();
    product->transactionID = "token.seen";
    events.clear();
    module->ProcessPurchase({product});
    // The first delivery has to be finished, with its processed, information and purchased events,
    // before the list is cleared. Otherwise its late events would be mixed with those of the
    // second.
    RunUntil([&] { return events.size() >= 3; }, 300);
    EXPECT_EQ(events.back(), "purchased stone_pack_120");
    events.clear();
    // The answer is Pending because the backend's verdict comes later. The refusal as already seen
    // then gives no purchased event and no error.
    EXPECT_EQ(module->ProcessPurchase({product}), PurchaseProcessingResult::Pending);
    RunUntil([&] { return !events.empty(); }, 300);
    RunFrames(2);
    EXPECT_EQ(events, std::vector<std::string>{"processed"});

    // Any other refusal (here: a record past the service's size bound, 1001) leaves it open and
    // publishes the error.
    const auto fresh = nlohmann::json{{"orderId", "GPA.fresh"}, {"packageName", "com.orvik.client"}, {"productId", "stone_pack_120"},
                                      {"purchaseState", 0},         {"purchaseToken", "token.fresh"}, {"quantity", 1},
                                      {"developerPayload", std::string(9000, 'x')}}
                           .dump();
    // This record is correctly signed too, so the refusal comes from its 9000 characters of
    // payload and not from the signature.
    product->receipt = nlohmann::json{{"Store", "GooglePlay"},
                                      {"TransactionID", "token.fresh"},
                                      {"Payload", nlohmann::json{{"json", fresh}, {"signature", key.Sign(fresh)}}.dump()}}
                           .dump();
    events.clear();
    module->ProcessPurchase({product});
    RunUntil([&] { return events.size() >= 2; }, 300);
    // Stops the test before the two entries are read by index.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "processed");
    EXPECT_EQ(events[1], "receipt error 1001");
}

TEST_F(StoreModuleTest, AnUnreadableReceiptEndsTheWaitAndAnUnknownProductFailsThePurchase) {
    StartStore(module);
    auto product = std::make_shared<Product>();
    product->definition = {"stone_pack_120", "stone_pack_120", ProductType::Consumable};
    product->receipt = "not a receipt";
    // The bad receipt does not throw out of the store's callback. It is answered with Pending, and
    // the processed signal still goes out so that a waiting purchase ends, followed by the error.
    EXPECT_EQ(module->ProcessPurchase({product}), PurchaseProcessingResult::Pending);
    RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"processed", "receipt error 1"}));

    events.clear();
    // An unknown id is reported at once, before the exception leaves Purchase(), so no frame has
    // to run.
    EXPECT_ANY_THROW(module->Purchase("no_such_pack"));
    EXPECT_EQ(events, (std::vector<std::string>{"processed", "not found no_such_pack"}));
}

TEST_F(StoreModuleTest, TheDummyModuleCountsEveryDeliveredPurchaseAsValidated) {
    auto dummy = std::make_shared<DummyPurchaseModule>();
    Record(*dummy);
    // The dummy is the store's listener here in place of the Google Play module, which must stay
    // uninitialised.
    StartStore(dummy);
    ASSERT_TRUE(dummy->Initialized());
    EXPECT_FALSE(module->Initialized()) << "the handles are each class's own";
    dummy->Purchase("stone_pack_600");
    RunFrames(2);
    // There is no receipt check and no completion dialog, so the purchase is reported straight
    // after the processed signal.
    EXPECT_EQ(events, (std::vector<std::string>{"processed", "purchased stone_pack_600"}));
    EXPECT_TRUE(StorePurchasing::Unconfirmed().empty()) << "answered complete";
    events.clear();
    EXPECT_ANY_THROW(dummy->Purchase("no_such_pack"));
    // Unlike the Google Play module, the dummy sends no processed signal before it reports an
    // unknown product.
    EXPECT_EQ(events, std::vector<std::string>{"not found no_such_pack"});
}

}  // namespace
}  // namespace Orvik::InAppPurchase
