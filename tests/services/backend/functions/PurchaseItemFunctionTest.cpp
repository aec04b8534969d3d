/*
 * Checks PurchaseItem against the stores of the shipped title data: the price and currency a
 * client sends must agree with the store, the balance and the stock must suffice, and a refusal
 * must leave balances and inventory alone. Buy sends a purchase as the test's player, and the
 * tests then read back what was debited, granted and recorded.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "services/backend/ServerApi.h"
#include "src/data/ConsumedHistory.h"
#include "tests/services/backend/functions/FunctionFixture.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using nlohmann::json;

constexpr const char* kFestivalSkin = "67904392-a3fd-4df8-8583-6a39899d481d";  // StoneStore, "TS" 500, a stock of 1

// "PurchaseItem" over the shipped stores.
class PurchaseItemFunctionTest : public FunctionFixture {
protected:
    void SetUp() override {
        FunctionFixture::SetUp();
        player = NewPlayer("buyer");
        // A new player holds 1000 gold.
        Service().RunServer([&](ServerApi& s) { s.AddVirtualCurrency(player.id, "PS", 2000); });
    }
    // Price and code are what the client believes the item costs. They are compared with the store
    // and do not decide the price.
    FunctionAnswer Buy(const std::string& store, const std::string& item, int price, const std::string& code) {
        return Run(player, "PurchaseItem",
                   json{{"CatalogVersion", "0.0.1"}, {"StoreId", store}, {"ItemId", item}, {"Price", price}, {"VirtualCurrency", code}});
    }
    TestPlayer player;
};

TEST_F(PurchaseItemFunctionTest, ARefusedPurchaseChangesNothing) {
    const auto before = Balances(player);
    struct Case {
        const char* name;
        std::string store, item;
        int price;
        std::string code, detail;
    };
    // Each case departs from a good purchase in one point. The charm costs 200, so an offer of 100
    // is a mismatch. The last item is offered at 1500, above the 1000 gold of a new player.
    const std::vector<Case> cases = {
        {"a price not the store's", "GoldStore", Seed::SmokeCharm, 100, "GD", "PRICE_MISMATCH"},
        {"an item not in the store", "GoldStore", Seed::Aoi, 200, "GD", "ITEM_NOT_FOUND"},
        {"an unknown store", "NoStore", Seed::SmokeCharm, 200, "GD", "STORE_NOT_FOUND"},
        {"a short balance", "GoldStore", "0f917073-29b9-4787-8d46-c27503a9d8cb", 1500, "GD", "INSUFFICIENT_FUNDS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = Buy(c.store, c.item, c.price, c.code);
        EXPECT_EQ(answer.status, "error");
        EXPECT_EQ(answer.errorDetail, c.detail);
    }
    EXPECT_EQ(Balances(player), before);
    EXPECT_EQ(ItemCount(player, Seed::SmokeCharm), 0u);
}

TEST_F(PurchaseItemFunctionTest, ACurrencyTheItemIsNotPricedInFailsTheCallWith1051) {
    // Goes through the raw call because this refusal is an error of the API reply itself, with a
    // code, and not an answer whose status is "error".
    auto reply = Call("ExecuteFunction",
                      json{{"FunctionName", "PurchaseItem"},
                           {"FunctionParameter", {{"CatalogVersion", "0.0.1"}, {"StoreId", "GoldStore"}, {"ItemId", Seed::SmokeCharm},
                                                  {"Price", 200}, {"VirtualCurrency", "PS"}}}},
                      "X-EntityToken", player.entityToken);
    ASSERT_TRUE(reply.contains("Error")) << reply.dump();
    EXPECT_EQ(reply["Error"].value("Code", 0), 1051) << reply.dump();
    EXPECT_EQ(ItemCount(player, Seed::SmokeCharm), 0u);
}

TEST_F(PurchaseItemFunctionTest, APurchaseDebitsGrantsAndRecordsItsHistory) {
    auto answer = Buy("GoldStore", Seed::SmokeCharm, 200, "GD");
    ASSERT_EQ(answer.status, "ok") << answer.errorDetail << answer.executionError.dump();
    auto granted = json::parse(answer.result);
    ASSERT_TRUE(granted.contains("Results"));
    // 1000 gold at the start less the price of 200.
    EXPECT_EQ(Balances(player).at("GD"), 800);
    EXPECT_EQ(ItemCount(player, Seed::SmokeCharm), 1u);
    // Looks for the function's name in the stored text, which shows that a record was written
    // without fixing its other fields.
    EXPECT_NE(ReadOnly(player, std::string(SharedModels::ConsumedHistory::HistoryKeyName)).find("PurchaseItem"), std::string::npos);
}

TEST_F(PurchaseItemFunctionTest, ARandomBoxDrawsOneItemOfItsTable) {
    auto answer = Buy("GoldStore", "portable_random_box", 300, "GD");
    ASSERT_EQ(answer.status, "ok") << answer.errorDetail << answer.executionError.dump();
    auto granted = json::parse(answer.result);
    ASSERT_EQ(granted["Results"].size(), 1u);
    // The draw is random, so the test reads which item came out instead of expecting a particular
    // one.
    const auto& drawn = granted["Results"][0]["GrantedItemIdsFromRandomTable"];
    ASSERT_EQ(drawn.size(), 1u);
    const auto id = drawn[0].get<std::string>();
    // The box's table has two possible items, and either may be drawn.
    EXPECT_TRUE(id == Seed::SmokeCharm || id == "a6ae687c-6998-4a4a-a1dc-6f87444d6274") << id;
    // The drawn item itself lands in the inventory, once, and the box is paid for with 300 of the
    // 1000 gold.
    EXPECT_EQ(ItemCount(player, id), 1u);
    EXPECT_EQ(Balances(player).at("GD"), 700);
}

TEST_F(PurchaseItemFunctionTest, AStockOfOneBoughtTwiceIsRefusedTheSecondTime) {
    Service().RunServer([&](ServerApi& s) { s.AddVirtualCurrency(player.id, "FS", 1000); });
    ASSERT_EQ(Buy("StoneStore", kFestivalSkin, 500, "TS").status, "ok");
    // Taken after the first purchase, so the comparison below covers the refused second one alone:
    // running out of stock must not cost anything.
    const auto after = Balances(player);
    auto again = Buy("StoneStore", kFestivalSkin, 500, "TS");
    EXPECT_EQ(again.status, "error");
    EXPECT_EQ(again.errorDetail, "OUT_OF_STOCK");
    EXPECT_EQ(Balances(player), after);
}

}  // namespace
}  // namespace Orvik::Services::Backend::Functions
