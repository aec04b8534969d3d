/*
 * Drives the store through its public calls and checks what reaches a recording listener. Start
 * initialises the store, a later frame hands over the controller, and purchases made through it
 * come back as listener calls after more frames; hence the RunFrames after each step. The store is
 * reached through static calls, so the fixture configures it for each test. Its key and purchase
 * files lie in the fixture's data folder, which is what lets one test restart the engine and find
 * the purchases again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/purchasing/ReceiptSigner.h"
#include "platform/purchasing/StorePurchasing.h"
#include "tests/testing/EngineFixture.h"

namespace Platform::Purchasing {
namespace {

using nlohmann::json;

// Writes down what the store tells its listener; answers Pending unless told to complete.
class RecordingListener : public IStoreListener {
public:
    void OnInitializeFailed(InitializationFailureReason reason) override { events.push_back("failed " + std::to_string(int(reason))); }
    // Adds to both lists in one call, so purchases[i] belongs to the i-th "process" event as long
    // as both are cleared together. Pending leaves the purchase unconfirmed.
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) override {
        purchases.push_back(purchase.purchasedProduct);
        events.push_back("process " + purchase.purchasedProduct->definition.id);
        return complete ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const std::shared_ptr<Product>& product, PurchaseFailureReason reason) override {
        // An unknown product id arrives as a null product and is written as "-".
        events.push_back("purchase failed " + (product ? product->definition.id : std::string("-")) + " " + std::string(ToString(reason)));
    }
    void OnInitialized(std::shared_ptr<IStoreController> c, std::shared_ptr<IExtensionProvider>) override {
        // Null until the store has initialised, so run frames before using the controller.
        controller = std::move(c);
        events.push_back("initialized");
    }
    // Stays false throughout these tests, so a delivered purchase remains open until
    // ConfirmPendingPurchase.
    bool complete = false;
    std::vector<std::string> events;
    std::vector<std::shared_ptr<Product>> purchases;
    std::shared_ptr<IStoreController> controller;
};

// The purchase record inside a delivered receipt.
json Record(const Product& product) {
    // The receipt is JSON nested in strings: the receipt's "Payload" is text holding an object,
    // whose "json" is again text holding the record. A missing field throws and fails the test.
    const auto payload = json::parse(json::parse(product.receipt).at("Payload").get<std::string>());
    return json::parse(payload.at("json").get<std::string>());
}

// Configures the store anew for each test and collects the ids of deferred purchases, which bypass
// the listener.
class StorePurchasingTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Comes after the base SetUp because Settings builds its paths from dataDir.
        StorePurchasing::Configure(Settings());
    }
    // Gives the same paths on each call within a test, so configuring again after a restart finds
    // the earlier key and purchases.
    StoreSettings Settings() {
        return {ORVIK_SOURCE_DIR "/assets/services/store-products.json", dataDir + "/store.key", dataDir + "/store-purchases.json",
                "com.orvik.client"};
    }
    // Returns before initialisation has finished; callers run frames before they touch the
    // listener's controller. The deferred callback captures the fixture, not the listener.
    std::shared_ptr<RecordingListener> Start(std::vector<std::string> ids = {"stone_pack_120", "stone_pack_600"}) {
        auto listener = std::make_shared<RecordingListener>();
        auto builder = ConfigurationBuilder::Instance(StandardPurchasingModule::Instance());
        for (const auto& id : ids) builder.AddProduct(id, ProductType::Consumable);
        builder.GooglePlay().SetDeferredPurchaseListener([this](const std::shared_ptr<Product>& p) { deferred.push_back(p->definition.id); });
        StorePurchasing::Initialize(listener, builder);
        return listener;
    }
    std::vector<std::string> deferred;
};

TEST_F(StorePurchasingTest, InitialisationAnswersAFrameLaterWithTheProductsItSells) {
    // An id missing from the catalogue does not fail initialisation; it is just absent from the
    // products.
    auto listener = Start({"stone_pack_120", "not_sold"});
    // Nothing may be raised from inside Initialize itself.
    EXPECT_TRUE(listener->events.empty());
    RunFrames(2);
    ASSERT_EQ(listener->events, std::vector<std::string>{"initialized"});
    auto& products = listener->controller->products();
    ASSERT_NE(products.WithID("stone_pack_120"), nullptr);
    EXPECT_EQ(products.WithID("stone_pack_120")->metadata.localizedTitle, "神玉 120個");
    EXPECT_EQ(products.WithID("not_sold"), nullptr);

    auto second = Start();
    RunFrames(2);
    // The second listener hears nothing at all, neither success nor failure.
    EXPECT_TRUE(second->events.empty()) << "one initialisation per run";
}

TEST_F(StorePurchasingTest, EachScriptedOutcomeReachesTheListenerAsTheStoreWouldAnswerIt) {
    struct Case {
        const char* name;
        ScriptedOutcome outcome;
        std::vector<std::string> events;
        int state;  // of the delivered record; -1: none delivered
        bool deferred;
    };
    // Cancelled, refunded and pending purchases reach ProcessPurchase just like a paid one; the
    // state in the record is what sets them apart. A failure goes to OnPurchaseFailed, and a
    // deferral to the Google Play callback alone.
    const std::vector<Case> cases = {
        {"purchased", ScriptedOutcome::Purchased, {"process stone_pack_120"}, 0, false},
        {"cancelled", ScriptedOutcome::Cancelled, {"process stone_pack_120"}, 1, false},
        {"refunded", ScriptedOutcome::Refunded, {"process stone_pack_120"}, 2, false},
        {"pending", ScriptedOutcome::PendingThenApproved, {"process stone_pack_120"}, 4, false},
        {"failed", ScriptedOutcome::Failed, {"purchase failed stone_pack_120 PaymentDeclined"}, -1, false},
        {"deferred", ScriptedOutcome::Deferred, {}, -1, true},
    };
    // One listener serves all rows, since a run initialises once; each row therefore clears what
    // the row before recorded.
    auto listener = Start();
    RunFrames(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listener->events.clear();
        listener->purchases.clear();
        deferred.clear();
        // The reason shows up in the failed row alone; the other rows pass it without effect on
        // what they expect.
        StorePurchasing::Script("stone_pack_120", c.outcome, PurchaseFailureReason::PaymentDeclined);
        listener->controller->InitiatePurchase("stone_pack_120");
        RunFrames(2);
        EXPECT_EQ(listener->events, c.events);
        EXPECT_EQ(deferred.size(), c.deferred ? 1u : 0u);
        // Nothing was delivered for these rows, so there is no record to inspect.
        if (c.state < 0) continue;
        ASSERT_EQ(listener->purchases.size(), 1u);
        const auto& product = *listener->purchases[0];
        const auto record = Record(product);
        EXPECT_EQ(record.at("purchaseState"), c.state);
        EXPECT_EQ(record.at("productId"), "stone_pack_120");
        EXPECT_EQ(record.at("packageName"), "com.orvik.client");
        // The product's transaction id and the record's purchase token must be the same value.
        EXPECT_EQ(record.at("purchaseToken"), product.transactionID);
        EXPECT_FALSE(record.at("orderId").get<std::string>().empty());
        EXPECT_EQ(json::parse(product.receipt).at("Store"), "GooglePlay");
    }
    listener->controller->InitiatePurchase("unknown");
    // Cleared after the call, so the failure has to arrive in a later frame to be seen.
    listener->events.clear();
    RunFrames(2);
    EXPECT_EQ(listener->events, std::vector<std::string>{"purchase failed - ProductUnavailable"});
}

TEST_F(StorePurchasingTest, TheStoresKeySignsTheRecordAndAnythingElseFailsTheCheck) {
    auto listener = Start();
    RunFrames(2);
    listener->controller->InitiatePurchase("stone_pack_120");
    RunFrames(2);
    ASSERT_EQ(listener->purchases.size(), 1u);
    const auto payload = json::parse(json::parse(listener->purchases[0]->receipt).at("Payload").get<std::string>());
    // Kept as the exact text received, because the signature covers its bytes; parsing and dumping
    // it could change them.
    const auto text = payload.at("json").get<std::string>();
    const auto signature = payload.at("signature").get<std::string>();
    const auto key = StorePurchasing::PublicKeyPem();
    EXPECT_TRUE(ReceiptSigner::Verify(key, text, signature));
    auto forged = json::parse(text);
    // The signature is genuine but belongs to a different product's record.
    forged["productId"] = "stone_pack_600";
    EXPECT_FALSE(ReceiptSigner::Verify(key, forged.dump(), signature));
    EXPECT_FALSE(ReceiptSigner::Verify(ReceiptSigner::Generate().PublicKeyPem(), text, signature)) << "another key";
    // A malformed signature or key has to give false, not an exception.
    EXPECT_FALSE(ReceiptSigner::Verify(key, text, "not base64!"));
    EXPECT_FALSE(ReceiptSigner::Verify("not a key", text, signature));
    // The key lives in the data folder and survives the run.
    EXPECT_EQ(ReceiptSigner::LoadOrCreate(dataDir + "/store.key")->PublicKeyPem(), key);
}

TEST_F(StorePurchasingTest, UnconfirmedPurchasesComeAgainAfterTheNextInitialisationUntilConfirmed) {
    // Makes the two purchases differ: stone_pack_120 is paid at once, stone_pack_600 waits for
    // approval.
    StorePurchasing::Script("stone_pack_600", ScriptedOutcome::PendingThenApproved);
    auto listener = Start();
    RunFrames(2);
    listener->controller->InitiatePurchase("stone_pack_120");
    listener->controller->InitiatePurchase("stone_pack_600");
    RunFrames(2);
    // Both count as unconfirmed, as the listener answered Pending to each.
    ASSERT_EQ(StorePurchasing::Unconfirmed().size(), 2u);

    // A new run over the same data folder: the paid one comes again, the pending one once approved.
    engine->Shutdown();
    // The old engine is gone before the new one is built on the same clock and data folder.
    engine.reset();
    engine = std::make_unique<Platform::Core::Engine>(Platform::Core::EngineOptions{clock, dataDir});
    StorePurchasing::Configure(Settings());
    // Approved before initialisation, so the purchase comes again as paid: its state is now 0
    // where the first delivery had 4.
    ASSERT_TRUE(StorePurchasing::Approve("stone_pack_600"));
    auto again = Start();
    RunFrames(2);
    // Redelivery keeps the order of purchase, which the index 1 below relies on.
    ASSERT_EQ(again->events, (std::vector<std::string>{"initialized", "process stone_pack_120", "process stone_pack_600"}));
    EXPECT_EQ(Record(*again->purchases[1]).at("purchaseState"), 0);
    for (const auto& product : again->purchases) again->controller->ConfirmPendingPurchase(product);
    EXPECT_TRUE(StorePurchasing::Unconfirmed().empty());
    // Once confirmed, there is nothing left to approve.
    EXPECT_FALSE(StorePurchasing::Approve("stone_pack_600"));
}

}  // namespace
}  // namespace Platform::Purchasing
