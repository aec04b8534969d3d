/*
 * Draws from test lotteries through the backend function and checks each outcome in the places it
 * may touch: stone balances, inventory, the player's record for the lottery, and the granted and
 * consumed histories. SetUp puts the test lotteries in the title data beside the shipped ones
 * before the player logs in. A test then fixes the purse or grants tickets, draws, and reads the
 * stores back. Refusals come back as an error detail, while malformed arguments fail the call
 * itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "services/backend/ServerApi.h"
#include "src/data/ConsumedHistory.h"
#include "src/data/GrantedHistory.h"
#include "src/data/LotteryResponse.h"
#include "src/data/UserLottery.h"
#include "tests/services/backend/functions/FunctionFixture.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using nlohmann::json;

const std::string kTicket = Seed::SmokeCharm;  // three uses per grant
const std::string kGranted(SharedModels::GrantedHistory::HistoryKeyName);
const std::string kConsumed(SharedModels::ConsumedHistory::HistoryKeyName);

// Serves both as an entry in a pod's cost list and as the argument of a draw, which must name the
// same type, detail and amount as one of the entries. For an "ItemId" cost the amount counts uses,
// not items.
json Cost(const char* type, const std::string& detail, int amount) {
    return {{"CostType", type}, {"CostTypeDetail", detail}, {"CostAmount", amount}};
}
// "PS" is paid from paid stones only. "TS" takes free stones ("FS") first and then paid ones.
json Stones(const char* code, int amount) { return Cost("CurrencyCode", code, amount); }

// A limited count of 0 means no limit: the single pod has 0 and can be drawn twice.
json Pod(const char* id, const std::string& item, int draws, json costs, int limited = 0, const char* type = "Permanent") {
    return {{"LotteryPodId", id}, {"ItemId", item},          {"DrawCount", draws},
            {"LimitedCounts", limited}, {"LimitedType", type}, {"Costs", std::move(costs)}};
}

// Test lotteries beside the shipped one: a running one with single (stones or a ticket), ten-draw
// and daily paid pods and a guarantee at the tenth draw, one not begun and one ended.
json TestLotteries() {
    json running = {{"LotteryId", "TestLottery"},
                    {"StartAt", "2025-12-01T00:00:00Z"},
                    {"Guarantees", json::array({{{"Count", 10}, {"ItemId", Seed::GoldenFrame}}})},
                    {"MasterLotteryPods",
                     json::array({Pod("single", Seed::LanternIcon, 1,
                                      json::array({Stones("TS", 40), Stones("PS", 10), Cost("ItemId", kTicket, 2)})),
                                  Pod("ten", "portable_random_box", 10, json::array({Stones("TS", 400)})),
                                  Pod("daily", Seed::LanternIcon, 1, json::array({Stones("PS", 10)}), 3, "Daily")})}};
    json later = {{"LotteryId", "Later"},
                  {"StartAt", "2026-02-01T00:00:00Z"},
                  {"MasterLotteryPods", json::array({Pod("single", Seed::LanternIcon, 1, json::array({Stones("TS", 40)}))})}};
    // This end is the very instant the clock starts at. The test that draws from it first moves on
    // an hour, so it does not hang on whether the end itself still counts as open.
    json ended = {{"LotteryId", "Ended"},
                  {"EndAt", "2026-01-01T00:00:00Z"},
                  {"MasterLotteryPods", json::array({Pod("single", Seed::LanternIcon, 1, json::array({Stones("TS", 40)}))})}};
    return json::array({running, later, ended});
}

// "DrawLottery" over the test lotteries; the clock starts at 2026-01-01T00:00:00Z and the shipped
// reset time (04:00 at +9) resets daily pods at 19:00 UTC.
class DrawLotteryFunctionTest : public FunctionFixture {
protected:
    // The shipped list has to be read before SetTitleData replaces it. It is kept for the last
    // test and also appended to the new list, so its lotteries can still be drawn.
    void SetUp() override {
        FunctionFixture::SetUp();
        shipped = json::parse(TitleData("Lotteries"));
        auto lotteries = TestLotteries();
        for (const auto& lottery : shipped) lotteries.push_back(lottery);
        SetTitleData("Lotteries", lotteries.dump());
        player = NewPlayer("drawer");
    }
    // Exactly these stone balances, whatever a new account starts with.
    void Purse(int paid, int free) {
        Service().RunServer([&](ServerApi& s) {
            auto held = s.GetVirtualCurrency(player.id);
            // What is held goes first, so a second call in a test does not add to what a draw left
            // over. Zero amounts are skipped in both directions.
            for (const char* code : {"PS", "FS"})
                if (held[code] > 0) s.SubtractVirtualCurrency(player.id, code, held[code]);
            if (paid) s.AddVirtualCurrency(player.id, "PS", paid);
            if (free) s.AddVirtualCurrency(player.id, "FS", free);
        });
    }
    FunctionAnswer Draw(const std::string& lottery, const std::string& pod, const json& cost) {
        return Run(player, "DrawLottery", json{{"LotteryId", lottery}, {"LotteryPodId", pod}, {"LotteryPodCost", cost}});
    }
    // Adds up the uses over all tickets held, as each grant is an item of its own. An item without
    // a use count counts as one.
    std::int64_t TicketUses() {
        std::int64_t uses = 0;
        Service().RunServer([&](ServerApi& s) {
            for (const auto& item : s.GetInventory(player.id))
                if (item.itemId == kTicket) uses += item.remainingUses.value_or(1);
        });
        return uses;
    }
    SharedModels::UserLottery Record() { return ReadOnlyRecord<SharedModels::UserLottery>(player, "Lottery-TestLottery"); }

    json shipped;
    TestPlayer player;
};

TEST_F(DrawLotteryFunctionTest, ARefusedDrawChangesNothing) {
    // 105 stones cover a "TS" cost of 40, so the cases with that cost are not refused for lack of
    // funds, while 5 paid stones fall short of a "PS" 10.
    Purse(5, 100);
    Grant(player, kTicket);
    Advance(std::chrono::hours(1));
    // The daily pod used up in this period.
    const std::string record =
        R"({"LotteryId":"TestLottery","DrawnCount":3,"LotteryPods":[{"LotteryPodId":"daily","DrawnCount":3,"ResetAt":"2026-01-01T19:00:00Z"}]})";
    // At 01:00 the reset at 19:00 is still ahead, so the stored count of 3 holds.
    SetReadOnly(player, "Lottery-TestLottery", record);
    const auto balances = Balances(player);
    struct Case {
        const char* name;
        std::string lottery, pod;
        json cost;
        std::string detail;
    };
    // Some cases also fix the order of the checks. The daily pod costs 10 paid stones and the
    // player has 5, yet the answer is the limit, so that is checked before the funds. A cost of
    // -40 is not in the pod's list either, but gets its own detail instead of COST_MISMATCH.
    const std::vector<Case> cases = {
        {"a cost not among the pod's", "TestLottery", "single", Stones("TS", 30), "COST_MISMATCH"},
        {"a cost of another kind", "TestLottery", "single", Cost("ItemId", "TS", 40), "COST_MISMATCH"},
        {"an unknown pod", "TestLottery", "none", Stones("TS", 40), "POD_NOT_FOUND"},
        {"an unknown lottery", "NoLottery", "single", Stones("TS", 40), "LOTTERY_NOT_FOUND"},
        {"a lottery not begun", "Later", "single", Stones("TS", 40), "OUT_OF_SCHEDULE"},
        {"a lottery ended", "Ended", "single", Stones("TS", 40), "OUT_OF_SCHEDULE"},
        {"a pod at 3 of 3", "TestLottery", "daily", Stones("PS", 10), "LIMIT_REACHED"},
        {"5 paid and 100 free for a PS 10", "TestLottery", "single", Stones("PS", 10), "INSUFFICIENT_FUNDS"},
        {"105 stones for a TS 400", "TestLottery", "ten", Stones("TS", 400), "INSUFFICIENT_FUNDS"},
        {"a negative cost", "TestLottery", "single", Stones("TS", -40), "INVALID_COST"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = Draw(c.lottery, c.pod, c.cost);
        EXPECT_EQ(answer.status, "error") << answer.executionError.dump();
        EXPECT_EQ(answer.errorDetail, c.detail);
    }
    // One use left of a ticket for a cost of two.
    Service().RunServer([&](ServerApi& s) { s.ConsumeItemUses(player.id, kTicket, 2); });
    // The three uses of the grant less two leave one, and the refused draw must not take that one.
    EXPECT_EQ(Draw("TestLottery", "single", Cost("ItemId", kTicket, 2)).errorDetail, "INSUFFICIENT_ITEMS");
    EXPECT_EQ(TicketUses(), 1);

    EXPECT_EQ(Balances(player), balances);
    // Compared as text, so even writing the same values back in another form would fail.
    EXPECT_EQ(ReadOnly(player, "Lottery-TestLottery"), record);
    // A written history is a list, so "{}" means that no entry was added. The fixture's own grant
    // of the ticket leaves none either.
    EXPECT_EQ(ReadOnly(player, kGranted), "{}");
    EXPECT_EQ(ReadOnly(player, kConsumed), "{}");
    EXPECT_EQ(ItemCount(player, Seed::LanternIcon), 0u);
}

TEST_F(DrawLotteryFunctionTest, MalformedArgumentsFailTheCall) {
    Purse(0, 100);
    auto huge = Stones("TS", 40);
    // Far above what a 32-bit integer can hold, so it must be refused and not cut down to some
    // smaller price.
    huge["CostAmount"] = 1e12;
    const std::vector<json> arguments = {
        {{"LotteryId", std::string(65, 'x')}, {"LotteryPodId", "single"}, {"LotteryPodCost", Stones("TS", 40)}},
        {{"LotteryId", "TestLottery"}, {"LotteryPodId", "single"}},
        {{"LotteryId", "TestLottery"}, {"LotteryPodId", "single"}, {"LotteryPodCost", Cost("Points", "TS", 40)}},
        {{"LotteryId", "TestLottery"}, {"LotteryPodId", "single"}, {"LotteryPodCost", huge}},
    };
    for (const auto& argument : arguments) {
        SCOPED_TRACE(argument.dump());
        auto answer = Run(player, "DrawLottery", argument);
        EXPECT_FALSE(answer.executionError.is_null());
    }
    // The 100 free stones would have paid for a draw at 40, so an unchanged balance shows that
    // none took place.
    EXPECT_EQ(Balances(player).at("FS"), 100);
}

// With 30 free and 50 paid stones, a "TS" 40 takes all 30 free and 10 paid, leaving 40 paid. The
// history names the stones really taken, not "TS". In the second half a "PS" 10 leaves the 100
// free stones alone.
TEST_F(DrawLotteryFunctionTest, StoneCostsTakePaidStonesOnlyForPSAndFreeStonesFirstOtherwise) {
    Purse(50, 30);
    auto answer = Draw("TestLottery", "single", Stones("TS", 40));
    ASSERT_EQ(answer.status, "ok") << answer.errorDetail << answer.executionError.dump();
    auto balances = Balances(player);
    EXPECT_EQ(balances.at("FS"), 0);
    EXPECT_EQ(balances.at("PS"), 40);
    auto consumed = ReadOnlyRecord<std::vector<SharedModels::ConsumedHistory>>(player, kConsumed);
    ASSERT_EQ(consumed.size(), 1u);
    EXPECT_EQ(consumed[0].Consumed.VirtualCurrencies, (std::map<std::string, std::int32_t>{{"FS", 30}, {"PS", 10}}));

    Purse(10, 100);
    ASSERT_EQ(Draw("TestLottery", "single", Stones("PS", 10)).status, "ok");
    balances = Balances(player);
    EXPECT_EQ(balances.at("PS"), 0);
    EXPECT_EQ(balances.at("FS"), 100);
}

// Two tickets hold three uses each. The first draw leaves 1 + 3; the second needs two, so it takes
// the last use of one ticket and one of the other, leaving a single ticket with 2.
TEST_F(DrawLotteryFunctionTest, ATicketCostSpendsItsRemainingUsesAndRemovesAUsedUpTicket) {
    Purse(0, 0);
    Grant(player, kTicket);
    Grant(player, kTicket);
    ASSERT_EQ(Draw("TestLottery", "single", Cost("ItemId", kTicket, 2)).status, "ok");
    ASSERT_EQ(Draw("TestLottery", "single", Cost("ItemId", kTicket, 2)).status, "ok");
    EXPECT_EQ(TicketUses(), 2);
    EXPECT_EQ(ItemCount(player, kTicket), 1u);  // the first one, used up, is gone
    EXPECT_EQ(ItemCount(player, Seed::LanternIcon), 2u);
    auto consumed = ReadOnlyRecord<std::vector<SharedModels::ConsumedHistory>>(player, kConsumed);
    ASSERT_EQ(consumed.size(), 2u);
    // The second draw spent uses from two tickets, but they are recorded as one entry with amount
    // 2.
    ASSERT_EQ(consumed[1].Consumed.Items.size(), 1u);
    EXPECT_EQ(consumed[1].Consumed.Items[0].ItemId, kTicket);
    EXPECT_EQ(consumed[1].Consumed.Items[0].Amount, 2);
}

TEST_F(DrawLotteryFunctionTest, AUsedUpDailyPodDrawsAgainAfterTheResetTime) {
    Purse(100, 0);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Draw("TestLottery", "daily", Stones("PS", 10)).status, "ok");
    auto record = Record();
    ASSERT_EQ(record.LotteryPods.size(), 1u);
    EXPECT_EQ(record.LotteryPods[0].DrawnCount, 3);
    ASSERT_TRUE(record.LotteryPods[0].ResetAt);
    EXPECT_EQ(Json::Dump(*record.LotteryPods[0].ResetAt), R"("2026-01-01T19:00:00Z")");

    // The clock now stands at 18:59, still inside the period. One minute later it is exactly the
    // reset time, which already belongs to the new period.
    Advance(std::chrono::hours(19) - std::chrono::minutes(1));
    EXPECT_EQ(Draw("TestLottery", "daily", Stones("PS", 10)).errorDetail, "LIMIT_REACHED");
    Advance(std::chrono::minutes(1));
    ASSERT_EQ(Draw("TestLottery", "daily", Stones("PS", 10)).status, "ok");
    record = Record();
    EXPECT_EQ(record.LotteryPods[0].DrawnCount, 1);
    EXPECT_EQ(Json::Dump(*record.LotteryPods[0].ResetAt), R"("2026-01-02T19:00:00Z")");
    // Only the pod's count starts over, at 1. The lottery's own count runs on to 3 + 1 = 4, and
    // the guarantee relies on that total.
    EXPECT_EQ(record.DrawnCount, 4);
    // Four draws at 10 were paid; the one refused at 18:59 cost nothing.
    EXPECT_EQ(Balances(player).at("PS"), 60);
}

TEST_F(DrawLotteryFunctionTest, ATenDrawGivesTenResultsInOrderWithTheGuaranteeAndBothHistories) {
    Purse(0, 400);
    auto answer = Draw("TestLottery", "ten", Stones("TS", 400));
    ASSERT_EQ(answer.status, "ok") << answer.errorDetail << answer.executionError.dump();
    auto response = answer.Parse<SharedModels::LotteryResponse>();
    // Must be an ASSERT, because the loop below indexes ten results.
    ASSERT_EQ(response.Results.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const auto& result = response.Results[i];
        EXPECT_EQ(result.Index, i);
        ASSERT_EQ(result.ExpandedItemIds.size(), 1u);
        const auto& id = result.ExpandedItemIds[0];
        if (i < 9) {
            // ItemIds names the box that was drawn, ExpandedItemIds what came out of it. That
            // content is random, so the next check accepts either item.
            EXPECT_EQ(result.ItemIds, std::vector<std::string>{"portable_random_box"});
            EXPECT_TRUE(id == Seed::SmokeCharm || id == "a6ae687c-6998-4a4a-a1dc-6f87444d6274") << id;
            EXPECT_FALSE(result.Guaranteed);
        } else {
            EXPECT_EQ(id, Seed::GoldenFrame);  // the tenth draw reaches the guarantee
            EXPECT_TRUE(result.Guaranteed);
        }
    }
    EXPECT_EQ(response.LotteryInfo.LotteryId, "TestLottery");
    EXPECT_EQ(response.LotteryInfo.LotteryPodId, "ten");
    EXPECT_EQ(response.LotteryInfo.DrawnCount, 10);
    ASSERT_EQ(response.LotteryInfo.Guarantees.size(), 1u);
    EXPECT_EQ(Record().DrawnCount, 10);
    EXPECT_EQ(ItemCount(player, Seed::GoldenFrame), 1u);

    auto granted = ReadOnlyRecord<std::vector<SharedModels::GrantedHistory>>(player, kGranted);
    // One call writes one entry to each history, however many items it draws.
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].GrantedSource, "DrawLottery");
    EXPECT_EQ(granted[0].AdditionalInfo.at("LotteryPodId"), "ten");
    auto consumed = ReadOnlyRecord<std::vector<SharedModels::ConsumedHistory>>(player, kConsumed);
    ASSERT_EQ(consumed.size(), 1u);
    EXPECT_EQ(consumed[0].ConsumedSource, "DrawLottery");
    EXPECT_EQ(consumed[0].Consumed.VirtualCurrencies, (std::map<std::string, std::int32_t>{{"FS", 400}}));
    EXPECT_EQ(Balances(player).at("TS"), 0);
}

TEST_F(DrawLotteryFunctionTest, TwoDrawsAtOnceOnABalanceForOneDrawOnce) {
    Purse(10, 0);
    // Sized before the threads start, as each holds a reference to its own element and growing the
    // vector could move them. With separate elements the answers need no lock.
    std::vector<FunctionAnswer> answers(2);
    std::vector<std::thread> threads;
    for (auto& answer : answers)
        threads.emplace_back([&] { answer = Draw("TestLottery", "single", Stones("PS", 10)); });
    for (auto& thread : threads) thread.join();
    // Either thread may win, so the successes are counted instead of expecting a given one.
    const int drawn = (answers[0].status == "ok") + (answers[1].status == "ok");
    EXPECT_EQ(drawn, 1);
    for (const auto& answer : answers)
        if (answer.status != "ok") EXPECT_EQ(answer.errorDetail, "INSUFFICIENT_FUNDS") << answer.executionError.dump();
    EXPECT_EQ(Balances(player).at("PS"), 0);
    EXPECT_EQ(Record().DrawnCount, 1);
    EXPECT_EQ(ItemCount(player, Seed::LanternIcon), 1u);
}

TEST_F(DrawLotteryFunctionTest, TheShippedLotteryDrawsForGold) {
    // Without this check an empty list would go unnoticed for a moment: operator[] on a non-const
    // json array fills the missing place with null.
    ASSERT_FALSE(shipped.empty());
    const auto& lottery = shipped[0];
    const auto& pod = lottery["MasterLotteryPods"][0];
    const auto& cost = pod["Costs"][0];
    // Read before the draw, from what a new account starts with. Currency, price and draw count
    // come from the shipped data, so they can change without breaking this test while the first
    // cost is a currency the new player can pay.
    const auto gold = Balances(player).at(cost["CostTypeDetail"].get<std::string>());
    auto answer = Draw(lottery["LotteryId"], pod["LotteryPodId"], cost);
    ASSERT_EQ(answer.status, "ok") << answer.errorDetail << answer.executionError.dump();
    EXPECT_EQ(answer.Parse<SharedModels::LotteryResponse>().Results.size(), pod["DrawCount"].get<std::size_t>());
    EXPECT_EQ(Balances(player).at(cost["CostTypeDetail"].get<std::string>()), gold - cost["CostAmount"].get<int>());
}

}  // namespace
}  // namespace Orvik::Services::Backend::Functions
