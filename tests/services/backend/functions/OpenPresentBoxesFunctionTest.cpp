/*
 * Drives the OpenPresentBoxes function as a client would, over presents that the server side has
 * first put into an inventory. Put yields the instance id of a present, Open sends a list of such
 * ids as the receiver, and the checks compare the answer, the balances, the item counts and two
 * history records with what the call should have changed. Presents expire when a test advances the
 * fixture's clock, so the order of putting, advancing and opening matters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "services/backend/ServerApi.h"
#include "src/data/GrantedHistory.h"
#include "src/data/GrantedItemsResponse.h"
#include "tests/services/backend/functions/FunctionFixture.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using nlohmann::json;

constexpr const char* kGoldPresent = "present_gold_100";  // a bundle of 100 "GD"
constexpr const char* kCharmPresent = "present_smoke_charm";
// Milliseconds since the Unix epoch for 2026-01-01T00:00:00Z, where the fixture's clock stands at
// the start of a test. An expiry of kStart + 60'000 therefore reads back as 00:01:00.000Z.
constexpr std::int64_t kStart = 1767225600000;

// "OpenPresentBoxes" over presents the title's server puts into players' boxes.
class OpenPresentBoxesFunctionTest : public FunctionFixture {
protected:
    void SetUp() override {
        FunctionFixture::SetUp();
        player = NewPlayer("receiver");
        other = NewPlayer("other");
    }
    // The grant happens inside the RunServer callback, so the instance id leaves through the
    // captured local. Without expiresAt the present carries no Expiration. The Reason value is
    // itself JSON text, stored as a string.
    std::string Put(const TestPlayer& to, const std::string& itemId, std::optional<std::int64_t> expiresAt = std::nullopt) {
        std::string id;
        Service().RunServer([&](ServerApi& s) {
            id = s.GrantItemWithData(to.id, "0.0.1", itemId, {{"Reason", R"({"ReasonType":0})"}}, expiresAt).instanceId;
        });
        return id;
    }
    // The caller is player whatever ids are passed, so an id that Put returned for other is a
    // foreign one here.
    FunctionAnswer Open(const std::vector<std::string>& ids) { return Run(player, "OpenPresentBoxes", json{{"PresentBoxIds", ids}}); }
    std::vector<SharedModels::GrantedHistory> History(const std::string_view key) {
        return ReadOnlyRecord<std::vector<SharedModels::GrantedHistory>>(player, std::string(key));
    }
    TestPlayer player, other;
};

TEST_F(OpenPresentBoxesFunctionTest, ARefusedCallOpensNothing) {
    const auto mine = Put(player, kGoldPresent);
    const auto theirs = Put(other, kGoldPresent);
    const auto expired = Put(player, kGoldPresent, kStart + 1000);
    Grant(player, Seed::SmokeCharm);
    std::string charm;
    Service().RunServer([&](ServerApi& s) {
        // Opening works on instance ids, so the charm's id is looked up in the inventory by its
        // item id.
        for (const auto& item : s.GetInventory(player.id))
            if (item.itemId == Seed::SmokeCharm) charm = item.instanceId;
    });
    // Two seconds pass the expiry at kStart + 1000, so the third present is out of date before any
    // call is made.
    Advance(std::chrono::seconds(2));
    const auto before = Balances(player);
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        const char* detail;
    };
    // Each list with an id starts with mine, which could be opened by itself. A function that
    // opened presents while still checking the rest would pay out 100 "GD" and fail the checks
    // after the loop.
    const std::vector<Case> cases = {
        {"a foreign present", {mine, theirs}, "PRESENT_BOX_NOT_FOUND"},
        {"an unknown id", {mine, "no-such-present"}, "PRESENT_BOX_NOT_FOUND"},
        {"a repeated id", {mine, mine}, "DUPLICATED_PRESENT_BOX_ID"},
        {"an item that is no present", {mine, charm}, "PRESENT_BOX_NOT_FOUND"},
        {"an expired present", {mine, expired}, "PRESENT_BOX_NOT_FOUND"},
        {"no id", {}, "NO_PRESENT_BOX_IDS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = Open(c.ids);
        EXPECT_EQ(answer.status, "error");
        EXPECT_EQ(answer.errorDetail, c.detail);
    }
    EXPECT_EQ(Balances(player), before);
    // Two gold presents were put here, but the expired one is no longer counted, so 1 means that
    // mine is still unopened.
    EXPECT_EQ(ItemCount(player, kGoldPresent), 1u);
    EXPECT_EQ(ItemCount(other, kGoldPresent), 1u);
    // "{}" is what reads back when no record has been written, so a refused call leaves no history
    // either.
    EXPECT_EQ(ReadOnly(player, std::string(SharedModels::GrantedHistory::PresentBoxHistoryKeyName)), "{}");
}

TEST_F(OpenPresentBoxesFunctionTest, TenPresentsOpenInOneCallAndNotAgain) {
    std::vector<std::string> ids;
    for (int i = 0; i < 9; ++i) ids.push_back(Put(player, kGoldPresent));
    ids.push_back(Put(player, kCharmPresent));
    // Read after the presents are put and before they are opened, so the difference is due to the
    // opening alone: 9 x 100 = 900.
    const auto gold = Balances(player)["GD"];
    auto answer = Open(ids);
    ASSERT_EQ(answer.status, "ok") << answer.errorDetail << answer.executionError.dump();
    auto granted = answer.Parse<SharedModels::GrantedItemsResponse>();
    EXPECT_EQ(granted.Granted.VirtualCurrencies.at("GD"), 900u);
    // Bundled currency is summed under VirtualCurrencies and does not appear among Items, which
    // leaves the charm as the one item. Results still has an entry for each of the ten presents.
    ASSERT_EQ(granted.Granted.Items.size(), 1u);
    EXPECT_EQ(granted.Granted.Items[0].ItemId, Seed::SmokeCharm);
    EXPECT_EQ(granted.Results.size(), 10u);
    EXPECT_EQ(Balances(player)["GD"], gold + 900);
    EXPECT_EQ(ItemCount(player, kGoldPresent), 0u);
    EXPECT_EQ(ItemCount(player, kCharmPresent), 0u);
    EXPECT_EQ(ItemCount(player, Seed::SmokeCharm), 1u);
    // One call writes one record to each of the two histories, however many presents it opens, and
    // that record holds the total.
    for (const auto key : {SharedModels::GrantedHistory::PresentBoxHistoryKeyName, SharedModels::GrantedHistory::HistoryKeyName}) {
        SCOPED_TRACE(std::string(key));
        auto history = History(key);
        ASSERT_EQ(history.size(), 1u);
        EXPECT_EQ(history[0].GrantedSource, "PresentBox");
        EXPECT_EQ(history[0].Granted.VirtualCurrencies.at("GD"), 900u);
    }
    // An opened present is used up, so its id now gets the same answer as an unknown one.
    auto again = Open({ids[0]});
    EXPECT_EQ(again.status, "error");
    EXPECT_EQ(again.errorDetail, "PRESENT_BOX_NOT_FOUND");
}

TEST_F(OpenPresentBoxesFunctionTest, TheInventoryAnswersReasonAndExpiryAndLeavesExpiredPresentsOut) {
    Put(player, kGoldPresent, kStart + 60'000);
    Put(player, kCharmPresent);
    auto inventory = Call("GetUserInventory", json::object(), "X-SessionTicket", player.sessionTicket).at("Data").at("Inventory");
    ASSERT_EQ(inventory.size(), 2u) << inventory.dump();
    EXPECT_EQ(inventory[0].value("Expiration", ""), "2026-01-01T00:01:00.000Z");
    EXPECT_EQ(inventory[0]["CustomData"].value("Reason", ""), R"({"ReasonType":0})");
    EXPECT_FALSE(inventory[1].contains("Expiration"));
    // The clock now stands exactly at the expiry, kStart + 60'000, and the present is already
    // gone: the expiry instant itself counts as expired.
    Advance(std::chrono::minutes(1));
    inventory = Call("GetUserInventory", json::object(), "X-SessionTicket", player.sessionTicket).at("Data").at("Inventory");
    ASSERT_EQ(inventory.size(), 1u) << inventory.dump();
    EXPECT_EQ(inventory[0].value("ItemId", ""), kCharmPresent);
}

TEST_F(OpenPresentBoxesFunctionTest, EachHistoryKeepsItsLastHundredRecords) {
    SharedModels::GrantedHistory old;
    old.GrantedSource = "FinishBattle";
    const std::vector<SharedModels::GrantedHistory> full(100, old);
    SetReadOnly(player, std::string(SharedModels::GrantedHistory::PresentBoxHistoryKeyName), Json::Dump(full));
    SetReadOnly(player, std::string(SharedModels::GrantedHistory::HistoryKeyName), Json::Dump(full));
    // The history already holds 100 records. Opening one present would make 101, so an old one has
    // to go while the new one is added at the end.
    ASSERT_EQ(Open({Put(player, kGoldPresent)}).status, "ok");
    for (const auto key : {SharedModels::GrantedHistory::PresentBoxHistoryKeyName, SharedModels::GrantedHistory::HistoryKeyName}) {
        SCOPED_TRACE(std::string(key));
        auto history = History(key);
        ASSERT_EQ(history.size(), 100u);
        EXPECT_EQ(history.back().GrantedSource, "PresentBox");
        EXPECT_EQ(history.front().GrantedSource, "FinishBattle");
    }
}

}  // namespace
}  // namespace Orvik::Services::Backend::Functions
