/*
 * Checks when a lottery pod may be reset and which date and enum forms the achievement records
 * read. Resettable takes no time argument, so its test fixes the system clock and moves it by
 * hand. Master achievements accept wider forms than the player's own achievement records, and both
 * sides of that difference are tested.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/SystemClock.h"
#include "src/data/Json.h"
#include "src/data/MasterAchievement.h"
#include "src/data/UserAchievement.h"
#include "src/data/UserLottery.h"

namespace Orvik::SharedModels {
namespace {

using namespace std::chrono;

TEST(UserLotteryPod, ResettableOnceResetAtHasCome) {
    const auto now = ParseIsoDateTime("2024-05-10T19:00:00Z");
    Platform::Core::ScopedFixedClock clock(time_point_cast<system_clock::duration>(now));
    UserLotteryPod pod;
    pod.DrawnCount = 3;
    // Without a ResetAt the pod is not resettable, even though draws have been made.
    EXPECT_FALSE(pod.Resettable());
    pod.ResetAt = now;
    // The moment of ResetAt itself already counts as due.
    EXPECT_TRUE(pod.Resettable());
    pod.ResetAt = now - Ticks{1};
    EXPECT_TRUE(pod.Resettable());
    pod.ResetAt = now + seconds{1};
    EXPECT_FALSE(pod.Resettable());
    // Only the clock moves here; ResetAt is still one second after the original time and has now
    // been reached.
    clock.Advance(seconds{1});
    EXPECT_TRUE(pod.Resettable());
}

TEST(UserLotteryPod, ResetClearsOnlyTheCount) {
    auto pod = Json::Parse<UserLotteryPod>(R"({"LotteryPodId": "ten", "DrawnCount": 3, "ResetAt": "2024-05-10T19:00:00Z"})");
    pod.Reset();
    EXPECT_EQ(pod.DrawnCount, 0);
    // Reset does not move ResetAt on, so the time of the next reset has to be set separately.
    EXPECT_EQ(pod.ResetAt, ParseIsoDateTime("2024-05-10T19:00:00Z"));
    EXPECT_EQ(pod.LotteryPodId, "ten");
}

// The json text is pasted in as it is, so names carry their own quotes.
struct ResetTypeCase {
    const char* json;
    MasterAchievementResetTypes type;
    friend void PrintTo(const ResetTypeCase& c, std::ostream* os) { *os << c.json; }
};

class AchievementResetType : public ::testing::TestWithParam<ResetTypeCase> {};

TEST_P(AchievementResetType, ReadAsNumberOrNameInAnyCase) {
    const auto text = std::string(R"([{"AchievementId": "a1", "ResetType": )") + GetParam().json + "}]";
    // No read options are passed: the wider enum forms come with the record type itself, and hold
    // inside an array too.
    const auto achievements = Json::Parse<std::vector<MasterAchievement>>(text);
    ASSERT_EQ(achievements.size(), 1u);
    EXPECT_EQ(achievements[0].ResetType, GetParam().type);
}

using R = MasterAchievementResetTypes;
// A quoted number such as "3" is read as the number, not looked up as a name.
INSTANTIATE_TEST_SUITE_P(Forms, AchievementResetType,
                         ::testing::Values(ResetTypeCase{"1", R::Daily}, ResetTypeCase{"\"daily\"", R::Daily},
                                           ResetTypeCase{"\"Daily\"", R::Daily}, ResetTypeCase{"\"WEEKLY\"", R::Weekly},
                                           ResetTypeCase{"\"3\"", R::Monthly}, ResetTypeCase{"\"event\"", R::Event},
                                           ResetTypeCase{"0", R::Permanent}));

TEST(MasterAchievement, TakesTheWiderDateTimeForms) {
    const auto achievement =
        Json::Parse<MasterAchievement>(R"({"StartAt": "2024-05-01 04:00:00", "EndAt": "2024-05-31T23:59+09:00"})");
    // A time without an offset is taken as UTC and stays 04:00, while 23:59 at +09:00 becomes
    // 14:59.
    EXPECT_EQ(FormatIsoDateTime(*achievement.StartAt), "2024-05-01T04:00:00Z");
    EXPECT_EQ(FormatIsoDateTime(*achievement.EndAt), "2024-05-31T14:59:00Z");
    // The player's own achievement records keep the strict forms.
    EXPECT_THROW(Json::Parse<UserAchievementReward>(R"({"AchievedAt": "2024-05-01 04:00:00"})"), Json::ReadError);
    // AchievedAt is valid here, so the failure can only come from ReceivedAt.
    EXPECT_THROW(Json::Parse<UserAchievementReward>(R"({"AchievedAt": "2024-05-01T04:00:00Z", "ReceivedAt": "May"})"),
                 Json::ReadError);
}

TEST(UserAchievementReward, AchievedButNotReceived) {
    const auto achievement = Json::Parse<UserAchievement>(
        R"({"StatisticsName": "EscapeCount", "Rewards": [{"AchievementId": "a1", "RewardId": "r1", "Count": 5,
            "AchievedAt": "2024-05-10T10:00:00Z"}]})");
    ASSERT_EQ(achievement.Rewards.size(), 1u);
    // An absent ReceivedAt is what marks a reward as achieved but not yet collected.
    EXPECT_FALSE(achievement.Rewards[0].ReceivedAt.has_value());
    EXPECT_FALSE(achievement.Rewards[0].ResetAt.has_value());
    EXPECT_EQ(achievement.Rewards[0].Count, 5);
}

}  // namespace
}  // namespace Orvik::SharedModels
