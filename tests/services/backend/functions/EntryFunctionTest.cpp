/*
 * Checks what the backend's "Entry" function does when a player comes in: granting login bonuses,
 * closing a battle left open and reporting rewards still to collect. The tests put the player's
 * stored records or the title data in place, step the fixture's clock and call the function
 * through one helper. They then read both its answer and what it left in storage. State carries
 * over from call to call within a test, so the order of entries and clock steps is part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include "src/data/BattleParticipation.h"
#include "src/data/LoginBonusStatus.h"
#include "src/data/PlayerPublicProfile.h"
#include "tests/services/backend/functions/FunctionFixture.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using nlohmann::json;
using SharedModels::EntryApiResponse;

// The shipped daily bonus "DailyLogin": seven days (gold 1000 on odd days, a charm or a bell on
// even ones), repeating; the day turns at 19:00 UTC. The clock starts at 2026-01-01T00:00Z.
class EntryFunctionTest : public FunctionFixture {
protected:
    // The base set-up has to run first, because the login needs a running service.
    void SetUp() override {
        FunctionFixture::SetUp();
        player = NewPlayer("visitor");
    }

    // Sends the three switches and parses the answer; the notification check stays on in every
    // call, so the flags can be read from any entry. A bad status is reported with EXPECT, since
    // gtest's fatal assertions work only in functions returning void.
    EntryApiResponse Entry(bool loginBonus = true, bool participation = true) {
        auto answer = Run(
            player, "Entry",
            json{{"CheckLoginBonus", loginBonus}, {"CheckNotification", true}, {"CheckParticipation", participation}});
        EXPECT_EQ(answer.status, "ok") << answer.errorDetail << answer.executionError.dump();
        return answer.Parse<EntryApiResponse>();
    }

    TestPlayer player;
};

TEST_F(EntryFunctionTest, TheLoginBonusIsGrantedOncePerResetDay) {
    auto first = Entry();
    ASSERT_EQ(first.LoginBonusResult.size(), 1u);
    EXPECT_EQ(first.LoginBonusResult[0].Id, "DailyLogin");
    EXPECT_EQ(first.LoginBonusResult[0].Day, 1);
    EXPECT_EQ(first.LoginBonusResult[0].RewardId, "gold_pack_1000");
    EXPECT_EQ(first.LoginBonusResult[0].EndAt, ParseIsoDateTime("2036-01-01T00:00:00Z"));  // its schedule's end
    EXPECT_EQ(first.GrantedItemsResponse.Granted.VirtualCurrencies.at("GD"), 1000u);
    // The bonus adds 1000, so the expected 2000 includes 1000 GD the player has apart from it.
    EXPECT_EQ(Balances(player)["GD"], 2000);
    EXPECT_EQ(Statistic(player, "LoginDays"), 1);
    EXPECT_EQ(ReadOnlyRecord<SharedModels::PlayerPublicProfile>(player, "PublicProfile").LoginAt,
              ParseIsoDateTime("2026-01-01T00:00:00Z"));

    Advance(std::chrono::hours(18));  // 18:00 UTC: still the same reset day
    EXPECT_TRUE(Entry().LoginBonusResult.empty());
    EXPECT_EQ(Statistic(player, "LoginDays"), 1);

    // The clock now stands at 19:00 UTC, the first moment of the next reset day.
    Advance(std::chrono::hours(1));
    // This call must also leave the new day unclaimed, or the full entry after it would have no
    // day 2 to grant.
    EXPECT_TRUE(Entry(false).LoginBonusResult.empty());  // only the full entry grants
    auto second = Entry();
    ASSERT_EQ(second.LoginBonusResult.size(), 1u);
    EXPECT_EQ(second.LoginBonusResult[0].Day, 2);
    ASSERT_EQ(second.GrantedItemsResponse.ItemGrants.size(), 1u);
    EXPECT_EQ(second.GrantedItemsResponse.ItemGrants[0].ItemId, Seed::SmokeCharm);
    EXPECT_EQ(ItemCount(player, Seed::SmokeCharm), 1u);
    EXPECT_EQ(Statistic(player, "LoginDays"), 2);
    auto status = ReadOnlyRecord<std::map<std::string, SharedModels::LoginBonusStatus>>(player, "LoginBonusStatus");
    EXPECT_EQ(status.at("DailyLogin").Day, 2);
}

TEST_F(EntryFunctionTest, ARepeatingBonusStartsAgainAfterItsLastDay) {
    // The stored check falls in the reset day that began on 2025-12-29 at 19:00, and the clock
    // stands in the one that began on 2025-12-31 at 19:00. A new day is therefore due, and after
    // day 7 it has to be day 1, not 8.
    SetReadOnly(player, "LoginBonusStatus",
                R"({"DailyLogin": {"LoginBonusId": "DailyLogin", "CheckedAt": "2025-12-30T00:00:00Z", "Day": 7}})");
    EXPECT_EQ(Entry().LoginBonusResult.at(0).Day, 1);
}

TEST_F(EntryFunctionTest, ScheduledAndPackBonusesFollowTheirTerms) {
    // Replaces the shipped bonuses with two that each hang on a condition: "Event" on its
    // schedule, "Pack" on a login pack. The player is never given the pack, so "Pack" must stay
    // out of all three answers although it is permanent and has a reward.
    SetTitleData("LoginBonus", R"([{"Id": "Event", "Repeat": false, "Permanent": false},
                                    {"Id": "Pack", "Permanent": true, "LoginPackId": "pack"}])");
    SetTitleData("LoginBonusRewardTable", R"([{"Id": "Event", "Day": 1, "ItemId": "gold_pack_1000"},
                                               {"Id": "Pack", "Day": 1, "ItemId": "gold_pack_1000"}])");
    SetTitleData("EventSchedules", R"([{"LoginBonusId": "Event", "StartAt": "2026-01-02T00:00:00Z",
                                         "EndAt": "2026-01-09T00:00:00Z", "CloseAt": "2026-01-09T00:00:00Z"}])");
    // The clock is at 2026-01-01T00:00Z, a day before "Event" starts.
    EXPECT_TRUE(Entry().LoginBonusResult.empty());
    Advance(std::chrono::hours(24));
    player = NewPlayer("visitor");  // a fresh login: tokens last a day
    // Exactly at StartAt the schedule already counts as open.
    auto during = Entry().LoginBonusResult;
    ASSERT_EQ(during.size(), 1u);
    EXPECT_EQ(during[0].Id, "Event");
    EXPECT_EQ(during[0].EndAt, ParseIsoDateTime("2026-01-09T00:00:00Z"));
    Advance(std::chrono::hours(24));
    // The same custom id leads back to the same account, so the day already taken still counts; a
    // new account would be granted day 1 here.
    player = NewPlayer("visitor");
    EXPECT_TRUE(Entry().LoginBonusResult.empty());  // one day only, no repeat
}

TEST_F(EntryFunctionTest, AnUnsettledBattleIsClosedAfterItsTime) {
    SharedModels::BattleParticipation participation;
    participation.MatchId = "lost-match";
    participation.StartAt = ParseIsoDateTime("2026-01-01T00:00:00Z");
    SetReadOnly(player, "BattleParticipation", Json::Dump(participation));
    // One minute short of an hour after StartAt, the record must survive even an entry that checks
    // participation.
    Advance(std::chrono::minutes(59));
    Entry(false, true);
    EXPECT_EQ(ReadOnlyRecord<SharedModels::BattleParticipation>(player, "BattleParticipation").MatchId, "lost-match");
    Advance(std::chrono::minutes(1));
    // The full hour has passed, but without the participation check the record is left alone; the
    // next entry asks for it and empties the match id.
    Entry(false, false);
    EXPECT_EQ(ReadOnlyRecord<SharedModels::BattleParticipation>(player, "BattleParticipation").MatchId, "lost-match");
    Entry(false, true);
    EXPECT_EQ(ReadOnlyRecord<SharedModels::BattleParticipation>(player, "BattleParticipation").MatchId, "");
}

TEST_F(EntryFunctionTest, TheFlagsTellOfUnreceivedAchievementRewards) {
    EXPECT_FALSE(Entry(false).IsExistsAchievementReward);
    // The reward has been both achieved and received, so there is nothing to tell of.
    SetReadOnly(player, "Achievements",
                R"([{"StatisticsName": "GamePlayCount", "Rewards": [{"AchievementId": "a", "RewardId": "r", "Count": 1,
                      "AchievedAt": "2026-01-01T00:00:00Z", "ReceivedAt": "2026-01-01T00:00:00Z"}]}])");
    EXPECT_FALSE(Entry(false).IsExistsAchievementReward);
    // The same reward without ReceivedAt is what raises the flag.
    SetReadOnly(player, "Achievements",
                R"([{"StatisticsName": "GamePlayCount", "Rewards": [{"AchievementId": "a", "RewardId": "r", "Count": 1,
                      "AchievedAt": "2026-01-01T00:00:00Z"}]}])");
    auto flags = Entry(false);
    EXPECT_TRUE(flags.IsExistsAchievementReward);
    EXPECT_FALSE(flags.IsExistsPresent);
}

}  // namespace
}  // namespace Orvik::Services::Backend::Functions
