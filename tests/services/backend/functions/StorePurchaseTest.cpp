#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/purchasing/ReceiptSigner.h"
#include "services/backend/ServerApi.h"
#include "src/data/LoginBonusStatus.h"
#include "tests/services/backend/functions/FunctionFixture.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using nlohmann::json;
using Platform::Purchasing::ReceiptSigner;

// Google Play purchase records as the device store signs them, against the shipped seed's
// real-money store.
class StorePurchaseTest : public FunctionFixture {
protected:
    void SetUp() override {
        storePublicKey = store.PublicKeyPem();
        FunctionFixture::SetUp();
        player = NewPlayer("payer");
    }
    struct Signed {
        std::string json, signature;
    };
    Signed Receipt(const std::string& order, const std::string& product = "stone_pack_120", int state = 0,
                   const std::string& package = "com.orvik.client") {
        const auto text = json{{"orderId", order},         {"packageName", package}, {"productId", product},
                               {"purchaseTime", 1767225600000}, {"purchaseState", state}, {"purchaseToken", "token-" + order},
                               {"quantity", 1}}
                              .dump();
        return {text, store.Sign(text)};
    }
    // The error code of the answer; 0 for success.
    int Validate(const TestPlayer& who, const Signed& receipt) {
        auto reply = Call("ValidateGooglePlayPurchase", {{"ReceiptJson", receipt.json}, {"Signature", receipt.signature}},
                          "X-SessionTicket", who.sessionTicket);
        return reply.contains("Error") && reply["Error"].is_object() ? reply["Error"].value("Code", -1) : 0;
    }
    std::int64_t Paid(const TestPlayer& who) {
        auto balances = Balances(who);
        return balances.contains("PS") ? balances.at("PS") : 0;
    }

    ReceiptSigner store = ReceiptSigner::Generate();
    TestPlayer player;
};

TEST_F(StorePurchaseTest, OnlyASoundPaidReceiptOfAStoreProductGrantsIt) {
    auto forged = Receipt("forged");
    forged.json.replace(forged.json.find("stone_pack_120"), 14, "stone_pack_600");
    auto otherKey = Receipt("other-key");
    otherKey.signature = ReceiptSigner::Generate().Sign(otherKey.json);
    Signed notJson{"not json", store.Sign("not json")};
    struct Case {
        const char* name;
        Signed receipt;
        int code;
    };
    const std::vector<Case> cases = {
        {"a record changed after signing", forged, 1021},
        {"another key's signature", otherKey, 1021},
        {"no signature", {Receipt("unsigned").json, ""}, 1021},
        {"a signed text that is no record", notJson, 1021},
        {"another application's purchase", Receipt("other-app", "stone_pack_120", 0, "com.example.other"), 1021},
        {"a product the store does not sell", Receipt("gold", "gold_pack_1000"), 1021},
        {"an unknown product", Receipt("unknown", "no_such_pack"), 1021},
        {"a pending purchase", Receipt("pending", "stone_pack_120", 4), 1021},
        {"a cancelled purchase", Receipt("cancelled", "stone_pack_120", 1), 1023},
        {"a refunded purchase", Receipt("refunded", "stone_pack_120", 2), 1023},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Validate(player, c.receipt), c.code);
    }
    EXPECT_EQ(Paid(player), 0);
    EXPECT_EQ(Validate(player, Receipt("paid")), 0);
    EXPECT_EQ(Paid(player), 120);
}

TEST_F(StorePurchaseTest, AReceiptPaysOnceWhoeverSendsIt) {
    auto other = NewPlayer("copier");
    const auto receipt = Receipt("once");
    EXPECT_EQ(Validate(player, receipt), 0);
    EXPECT_EQ(Validate(player, receipt), 1022);
    EXPECT_EQ(Validate(other, receipt), 1022);
    // The same purchase token under another order id is the same purchase.
    auto sameToken = json::parse(receipt.json);
    sameToken["orderId"] = "twice";
    const auto text = sameToken.dump();
    EXPECT_EQ(Validate(other, {text, store.Sign(text)}), 1022);
    EXPECT_EQ(Paid(player), 120);
    EXPECT_EQ(Paid(other), 0);
}

TEST_F(StorePurchaseTest, AStockedProductIsCountedOnlyForTheRealMoneyStoresStocks) {
    EXPECT_EQ(Run(player, "RecordPurchaseOfStockedItem", json{{"StoreStockId", "no_such_stock"}}).errorDetail, "STOCK_NOT_FOUND");
    ASSERT_EQ(Run(player, "RecordPurchaseOfStockedItem", json{{"StoreStockId", "stock_stone_pack_starter"}}).status, "ok");
    ASSERT_EQ(Run(player, "RecordPurchaseOfStockedItem", json{{"StoreStockId", "stock_stone_pack_starter"}}).status, "ok");
    const auto stocks = json::parse(ReadOnly(player, "StoreItemStockStatus"));
    ASSERT_EQ(stocks.size(), 1u);
    EXPECT_EQ(stocks[0].value("PurchaseCount", 0), 2);
}

TEST_F(StorePurchaseTest, ABoughtLoginPackGivesItsBonusOncePerResetDayForItsPeriod) {
    ASSERT_EQ(Validate(player, Receipt("pack", "login_pack_30")), 0);
    EXPECT_EQ(ItemCount(player, "login_pack_30_deed"), 1u);
    auto entry = [&] {
        player = NewPlayer("payer");  // a day's wait outlives the entity token
        auto answer = Run(player, "Entry", json{{"CheckLoginBonus", true}, {"CheckNotification", false}, {"CheckParticipation", false}});
        EXPECT_EQ(answer.status, "ok") << answer.errorDetail << answer.executionError.dump();
        std::vector<SharedModels::LoginBonusResult> packs;
        for (const auto& result : answer.Parse<SharedModels::EntryApiResponse>().LoginBonusResult)
            if (result.Id == "LoginPack30") packs.push_back(result);
        return packs;
    };
    // Bought at 00:00 UTC; its days start at the next reset (19:00 UTC).
    EXPECT_TRUE(entry().empty());
    Advance(std::chrono::hours(20));
    auto first = entry();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].LoginPackDay, 1);
    EXPECT_EQ(first[0].RewardId, "gold_pack_1000");
    EXPECT_TRUE(entry().empty()) << "once per reset day";
    Advance(std::chrono::hours(24));
    auto second = entry();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].LoginPackDay, 2);
    Advance(std::chrono::hours(24 * 30));
    EXPECT_TRUE(entry().empty()) << "the period has ended";
}

}  // namespace
}  // namespace Orvik::Services::Backend::Functions
