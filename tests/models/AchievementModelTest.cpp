/*
 * Checks when an achievement reward can be collected, how an achievement splits its rewards by
 * receipt, and how the backend's JSON becomes the record types. The model tests share one fixed
 * instant and a builder that hands that instant to each reward as its clock, so results never
 * depend on the real time. The last test skips the models and goes through the JSON reader and
 * writer alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "src/data/Json.h"
#include "src/models/AchievementModel.h"
#include "src/models/ReceivedAchievementRewards.h"
#include "src/models/UserAchievement.h"

namespace Orvik {
namespace {

using namespace std::chrono;

// Dates below are offsets from this instant, and the JSON in the last test spells out the same
// text, so the parsed value can be compared with it directly.
const DateTime now = ParseIsoDateTime("2024-06-01T12:00:00Z");

// Builds one reward tier. An absent date means the event has not happened, and without resetAt the
// reward never resets.
AchievementRewardModel Tier(std::string id, std::optional<DateTime> achieved, std::optional<DateTime> received,
                            std::optional<DateTime> resetAt = std::nullopt) {
    AchievementRewardModel reward;
    reward.RewardId = std::move(id);
    reward.AchievedAt = achieved;
    reward.ReceivedAt = received;
    reward.ResetAt = resetAt;
    // The reward compares ResetAt with this field, which is what makes the one-second edge below
    // testable.
    reward.Now = now;
    return reward;
}

TEST(AchievementRewardModel, ReceivableOnceAchievedUntilReceivedOrReset) {
    const auto before = now - hours{1};
    struct Case {
        const char* name;
        AchievementRewardModel reward;
        bool receivable;
    };
    // The reset edge is exclusive: with ResetAt at 12:00:01 and Now at 12:00:00 the reward is
    // still receivable, with both at 12:00:00 it no longer is.
    const std::vector<Case> cases = {
        {"achieved, no reset", Tier("a", before, std::nullopt), true},
        {"reset one second later", Tier("a", before, std::nullopt, now + seconds{1}), true},
        {"reset now", Tier("a", before, std::nullopt, now), false},
        {"reset before", Tier("a", before, std::nullopt, before), false},
        {"received", Tier("a", before, now), false},
        {"received, not achieved", Tier("a", std::nullopt, now), false},
        {"not achieved", Tier("a", std::nullopt, std::nullopt), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.reward.Receivable(), c.receivable) << c.name;
        // Achieved and Received only tell whether their date is present; a passed reset changes
        // neither.
        EXPECT_EQ(c.reward.Achieved(), c.reward.AchievedAt.has_value()) << c.name;
        EXPECT_EQ(c.reward.Received(), c.reward.ReceivedAt.has_value()) << c.name;
    }
}

// Reduces rewards to their ids in list order, so one comparison checks both selection and order.
std::vector<std::string> Ids(const std::vector<AchievementRewardModel>& rewards) {
    std::vector<std::string> ids;
    for (const auto& reward : rewards) ids.push_back(reward.RewardId);
    return ids;
}

TEST(AchievementModel, RewardsSplitByReceiptInTheirOrder) {
    AchievementModel achievement;
    // Tier 3 is not even achieved, yet it belongs with the unreceived ones: the split looks at
    // ReceivedAt alone.
    achievement.Rewards = {Tier("1", now, now), Tier("2", now, std::nullopt), Tier("3", std::nullopt, std::nullopt),
                           Tier("4", now, now)};
    EXPECT_EQ(Ids(achievement.ReceivedRewards()), (std::vector<std::string>{"1", "4"}));
    EXPECT_EQ(Ids(achievement.UnreceivedRewards()), (std::vector<std::string>{"2", "3"}));

    achievement.Rewards = {Tier("1", now, now), Tier("2", now, now)};
    EXPECT_TRUE(achievement.UnreceivedRewards().empty());

    EXPECT_FALSE(achievement.HasSchedule());
    // An end date without a start is enough to count as a schedule.
    achievement.EndAt = now + days{1};
    EXPECT_TRUE(achievement.HasSchedule());
}

// JSON null and an ISO date both have to fit the optional date fields.
TEST(AchievementRecords, ReadTheirBackendForm) {
    const auto achievements = Json::Parse<std::vector<UserAchievement>>(R"([{"StatisticsName": "Wins", "Rewards": [
        {"AchievementId": "a", "RewardId": "r1", "Count": 5, "AchievedAt": "2024-06-01T12:00:00Z", "ReceivedAt": null}]}])");
    ASSERT_EQ(achievements.size(), 1u);
    EXPECT_EQ(achievements[0].StatisticsName, "Wins");
    ASSERT_EQ(achievements[0].Rewards.size(), 1u);
    EXPECT_EQ(achievements[0].Rewards[0].AchievedAt, now);
    EXPECT_FALSE(achievements[0].Rewards[0].ReceivedAt);

    const auto text = R"({"ReceivedRewards": [{"StatisticsName": "Wins", "RewardId": "r1"}],
        "GrantedItems": [{"ItemId": "i", "DisplayName": "鬼火", "Amount": 1}],
        "GrantedVirtualCurrencies": [{"VirtualCurrency": "GD", "Balance": 150, "BalanceChange": 50}]})";
    const auto received = Json::Parse<ReceivedAchievementRewards>(text);
    EXPECT_EQ(received.ReceivedRewards.at(0).RewardId, "r1");
    EXPECT_EQ(received.GrantedItems.at(0).DisplayName, "鬼火");
    EXPECT_EQ(received.GrantedVirtualCurrencies.at(0).BalanceChange, 50);
    // Compares two dumps, not the dump with the text above, so the writer may lay out or order its
    // output differently as long as nothing is lost on the way back.
    EXPECT_EQ(Json::Dump(Json::Parse<ReceivedAchievementRewards>(Json::Dump(received))), Json::Dump(received));
}

}  // namespace
}  // namespace Orvik
