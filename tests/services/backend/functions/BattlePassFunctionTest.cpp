/*
 * Runs the battle pass functions as a logged-in player and compares their answers with what they
 * leave in the player's records, items and balance. Where a test needs a known level it first
 * writes a status record, then calls the function and reads the record back. The helpers share one
 * player, which is replaced when the clock moves. Expected levels and prices rest on the shipped
 * pass, so a change to its data breaks them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "services/backend/ServerApi.h"
#include "src/data/BattlePass.h"
#include "src/data/ConsumedHistory.h"
#include "src/data/GrantedHistory.h"
#include "src/data/GrantedItemsResponse.h"
#include "src/data/LoginBonusStatus.h"
#include "tests/services/backend/functions/FunctionFixture.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using nlohmann::json;

// The shipped pass "BattlePass01": normal top level 5, exp table to level 10, one level for "PS"
// 150; level 1 gives gold, level 2 a charm and (premium) a lantern icon, level 10 (premium) a skin.
constexpr const char* kPass = "BattlePass01";
// Holding this item opens the premium rewards and the levels above the normal top.
constexpr const char* kPremiumItem = "battlepass01_premium";

class BattlePassFunctionTest : public FunctionFixture {
protected:
    void SetUp() override {
        FunctionFixture::SetUp();
        player = NewPlayer("passholder");
        Service().RunServer([&](ServerApi& s) { s.AddVirtualCurrency(player.id, "PS", 1000); });
    }
    // Replaces the whole stored list with one entry, so whatever an earlier call or purchase left
    // there is lost. Without the two lists, no level is marked as received.
    void SetStatus(int level, int exp, std::vector<int> received = {}, std::vector<int> premiumReceived = {}) {
        SetReadOnly(player, "BattlePassStatus",
                    json::array({{{"BattlePassId", kPass},
                                  {"Exp", exp},
                                  {"Level", level},
                                  {"ReceivedRewardLevels", received},
                                  {"ReceivedPremiumRewardLevels", premiumReceived}}})
                        .dump());
    }
    SharedModels::BattlePassStatus Status() {
        auto list = ReadOnlyRecord<std::vector<SharedModels::BattlePassStatus>>(player, "BattlePassStatus");
        // ASSERT cannot be used in a function that returns a value, so the test goes on after a
        // wrong size and the empty list has to be caught before list[0].
        EXPECT_EQ(list.size(), 1u);
        return list.empty() ? SharedModels::BattlePassStatus{} : list[0];
    }
    FunctionAnswer Receive(int level, const std::string& pass = kPass) {
        return Run(player, "ReceiveBattlePassRewards", json{{"BattlePassId", pass}, {"Level", level}});
    }
    FunctionAnswer BuyLevels(int from, int to, int price, const std::string& code = "PS") {
        return Run(player, "PurchaseBattlePassLevel",
                   json{{"BattlePassId", kPass}, {"FromLevel", from}, {"ToLevel", to}, {"CurrencyType", code}, {"Price", price}});
    }
    // Moves the clock and logs in again, as the old token has expired by then.
    void Later(std::chrono::hours step) {
        Advance(step);
        player = NewPlayer("passholder");
    }
    bool EntryFlag() {
        auto answer = Run(player, "Entry",
                          json{{"CheckLoginBonus", false}, {"CheckNotification", false}, {"CheckParticipation", false}});
        EXPECT_EQ(answer.status, "ok") << answer.errorDetail << answer.executionError.dump();
        return answer.Parse<SharedModels::EntryApiResponse>().IsExistsBattlePassReward;
    }
    TestPlayer player;
};

// Received levels are kept in two lists, one for each track. The first call puts 2 in the normal
// list only, so a repeat finds nothing; once the premium item is held, the same level pays again,
// but just its premium row. A player who gets the premium pass late can thus still collect for
// levels already received.
TEST_F(BattlePassFunctionTest, AReachedLevelGivesItsNormalRewardThenItsPremiumOneOnceEach) {
    SetStatus(2, 150);
    auto first = Receive(2);
    ASSERT_EQ(first.status, "ok") << first.errorDetail << first.executionError.dump();
    auto granted = first.Parse<SharedModels::GrantedItemsResponse>();
    ASSERT_EQ(granted.ItemGrants.size(), 1u);
    EXPECT_EQ(granted.ItemGrants[0].ItemId, Seed::SmokeCharm);
    EXPECT_EQ(ItemCount(player, Seed::LanternIcon), 0u);
    EXPECT_EQ(Status().ReceivedRewardLevels, std::vector<std::int32_t>{2});
    EXPECT_TRUE(Status().ReceivedPremiumRewardLevels.empty());
    // The history is searched as raw text, so this shows that the source name was written but not
    // in which field.
    EXPECT_NE(ReadOnly(player, std::string(SharedModels::GrantedHistory::HistoryKeyName)).find("BattlePassReward"),
              std::string::npos);
    EXPECT_EQ(Receive(2).errorDetail, "NOTHING_TO_RECEIVE");

    Grant(player, kPremiumItem);
    auto premium = Receive(2);
    ASSERT_EQ(premium.status, "ok") << premium.errorDetail << premium.executionError.dump();
    EXPECT_EQ(ItemCount(player, Seed::LanternIcon), 1u);
    EXPECT_EQ(ItemCount(player, Seed::SmokeCharm), 1u);  // the normal track is not given twice
    EXPECT_EQ(Status().ReceivedPremiumRewardLevels, std::vector<std::int32_t>{2});
    EXPECT_EQ(Receive(2).errorDetail, "NOTHING_TO_RECEIVE");
}

TEST_F(BattlePassFunctionTest, ReceivingIsRefusedBeyondTheReachedLevelOrOutsideThePass) {
    SetStatus(2, 150);
    struct Case {
        const char* name;
        int level;
        std::string pass, detail;
    };
    // Level 1 is reached, so the last case can be refused only for its pass id.
    const std::vector<Case> cases = {
        {"a level above the player's", 3, kPass, "LEVEL_NOT_REACHED"},
        {"level 0", 0, kPass, "LEVEL_NOT_REACHED"},
        {"an unknown pass", 1, "NoPass", "BATTLE_PASS_NOT_FOUND"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = Receive(c.level, c.pass);
        EXPECT_EQ(answer.status, "error");
        EXPECT_EQ(answer.errorDetail, c.detail);
    }
    // Ended passes still give what was reached; closed ones give nothing.
    Later(std::chrono::hours(24 * 365 * 2));  // 2028-01-01: ended, not closed
    EXPECT_EQ(Receive(1).status, "ok");
    Later(std::chrono::hours(24 * 8));
    // By now it is 2028-01-09. Level 2 is reached and was never received, so the schedule alone
    // refuses it; the charm count stays 0 because the call that succeeded was for level 1, which
    // gives gold.
    EXPECT_EQ(Receive(2).errorDetail, "OUT_OF_SCHEDULE");
    EXPECT_EQ(ItemCount(player, Seed::SmokeCharm), 0u);
}

// Two levels at 150 cost 300, which leaves 700 of the 1000 stones from SetUp. Exp has to rise with
// the level, here from 150 to 300.
TEST_F(BattlePassFunctionTest, LevelsAreBoughtAtThePriceOfOneLevelTimesTheLevels) {
    SetStatus(2, 150);
    auto answer = BuyLevels(2, 4, 300);
    ASSERT_EQ(answer.status, "ok") << answer.errorDetail << answer.executionError.dump();
    EXPECT_EQ(Balances(player).at("PS"), 700);
    EXPECT_EQ(Status().Level, 4);
    EXPECT_EQ(Status().Exp, 300);  // the base of level 4
    auto consumed = ReadOnly(player, std::string(SharedModels::ConsumedHistory::HistoryKeyName));
    EXPECT_NE(consumed.find("PurchaseBattlePassLevel"), std::string::npos);
}

TEST_F(BattlePassFunctionTest, ALevelPurchaseIsRefusedUnlessItsLevelsAndPriceAreTheTitles) {
    SetStatus(2, 150);
    struct Case {
        const char* name;
        int from, to, price;
        std::string code, detail;
    };
    // The level cases carry the right price for their span, so the price cannot be what refuses
    // them: 1 to 4 is 3 x 150 = 450, 2 to 2 is 0, and 2 to 6 is 4 x 150 = 600, which the 1000
    // stones would cover.
    const std::vector<Case> cases = {
        {"a wrong price", 2, 4, 150, "PS", "PRICE_MISMATCH"},
        {"another currency", 2, 4, 300, "GD", "PRICE_MISMATCH"},
        {"a from level not the player's", 1, 4, 450, "PS", "LEVEL_MISMATCH"},
        {"a to level not above", 2, 2, 0, "PS", "INVALID_LEVEL"},
        {"beyond the normal top level", 2, 6, 600, "PS", "INVALID_LEVEL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = BuyLevels(c.from, c.to, c.price, c.code);
        EXPECT_EQ(answer.status, "error");
        EXPECT_EQ(answer.errorDetail, c.detail);
    }
    Service().RunServer([&](ServerApi& s) { s.SubtractVirtualCurrency(player.id, "PS", 600); });
    // Levels and price are right here (3 x 150 = 450, up to the normal top of 5), but 400 stones
    // are left. That balance also shows that no refused case above took a stone.
    EXPECT_EQ(BuyLevels(2, 5, 450).errorDetail, "INSUFFICIENT_FUNDS");
    EXPECT_EQ(Balances(player).at("PS"), 400);
    EXPECT_EQ(Status().Level, 2);

    // With the premium pass the exp table's last level is the top.
    Grant(player, kPremiumItem);
    // 400 + 1000 = 1400 covers even the 1350 asked for level 11, so that refusal is about the
    // level. The purchase up to level 10 then leaves 200.
    Service().RunServer([&](ServerApi& s) { s.AddVirtualCurrency(player.id, "PS", 1000); });
    EXPECT_EQ(BuyLevels(2, 11, 1350).errorDetail, "INVALID_LEVEL");
    EXPECT_EQ(BuyLevels(2, 10, 1200).status, "ok");
    EXPECT_EQ(Status().Level, 10);

    // Only a running pass sells levels.
    SetStatus(2, 150);
    // The record is back at level 2 to match the from level, and the 200 stones left cover the
    // 150, so only the date can refuse.
    Later(std::chrono::hours(24 * 365 * 2));
    EXPECT_EQ(BuyLevels(2, 3, 150).errorDetail, "OUT_OF_SCHEDULE");
}

TEST_F(BattlePassFunctionTest, EntryFlagsAReachedLevelWithRewardsLeft) {
    EXPECT_TRUE(EntryFlag());  // a new player stands at level 1, whose gold waits
    ASSERT_EQ(Receive(1).status, "ok");
    EXPECT_FALSE(EntryFlag());
    // Both normal rewards are marked as received and the premium list is empty. Premium rows must
    // not raise the flag until the player holds the premium item.
    SetStatus(2, 150, {1, 2});
    EXPECT_FALSE(EntryFlag());
    Grant(player, kPremiumItem);
    EXPECT_TRUE(EntryFlag());  // level 2's premium row
}

}  // namespace
}  // namespace Orvik::Services::Backend::Functions
