/*
 * Turns statistic values into achievement records: Update drops expired records, adds the rewards
 * newly reached, stores the list if it changed and then sends the notices. NextReset gives each
 * new record the time at which a later Update will drop it. Player data, statistics, tables and
 * the clock come from the session, and the time is read once so that one run judges everything by
 * the same instant.
 */
#include "services/backend/functions/AchievementEvaluator.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "services/backend/functions/FunctionSession.h"
#include "src/data/Notification.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using namespace std::chrono;
using SharedModels::MasterAchievementResetTypes;

// Both ends belong to the term, and a missing end leaves that side open.
bool InTerm(const SharedModels::MasterAchievement& achievement, DateTime now) {
    return (!achievement.StartAt || *achievement.StartAt <= now) && (!achievement.EndAt || now <= *achievement.EndAt);
}

}  // namespace

// Works in shifted local time and takes the offset off again on return. With an offset of 9 and
// hour 4, 20:00 on day 1 is 05:00 on day 2 locally; that day's 04:00 has passed, so the reset is
// 04:00 on day 3, returned as 19:00 on day 2.
std::optional<DateTime> AchievementEvaluator::NextReset(MasterAchievementResetTypes type, DateTime now,
                                                        const SharedModels::ResetTime& resetTime) {
    // Resets happen at the reset hour of the reset zone's wall clock.
    const auto offset = hours(resetTime.TimeSpanHour);
    const auto local = now + offset;
    const auto today = floor<days>(local);
    const auto hour = hours(std::clamp(resetTime.Hour, 0, 23));
    auto candidate = DateTime(today) + hour;
    switch (type) {
        case MasterAchievementResetTypes::Daily:
            // At the very instant of a reset the next one is a day later, so a new record never
            // expires at the moment it is made.
            if (candidate <= local) candidate += days(1);
            break;
        case MasterAchievementResetTypes::Weekly: {
            // Weekdays count from Sunday as 0. The loop goes on day by day, a full week if today
            // is the right day but its hour has passed.
            auto target = weekday(static_cast<unsigned>(resetTime.DayOfWeek));
            while (weekday(floor<days>(candidate)) != target || candidate <= local) candidate += days(1);
            break;
        }
        case MasterAchievementResetTypes::Monthly: {
            auto ymd = year_month_day(today);
            // This month is tried first, then the next. For day 31 at hour 4, noon on 30 April is
            // past April's reset on the 30th at 04:00, so the answer is 31 May at 04:00.
            for (int i = 0; i < 14; ++i) {
                // A month without that day resets on its last day.
                auto last = year_month_day_last(ymd.year(), month_day_last(ymd.month()));
                auto day =
                    std::min(static_cast<unsigned>(std::max(resetTime.Day, 1)), static_cast<unsigned>(last.day()));
                auto when = DateTime(sys_days(year_month_day(ymd.year(), ymd.month(), std::chrono::day(day)))) + hour;
                if (when > local) return when - offset;
                // Going through day 1 keeps the date real, where 31 January plus a month would be
                // 31 February.
                ymd = year_month_day(ymd.year() / ymd.month() / 1) + months(1);
            }
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
    return candidate - offset;
}

std::vector<SharedModels::UserAchievement> AchievementEvaluator::Update(const std::string& playerId) {
    auto& player = session_.Player(playerId);
    auto records = player.Read<std::vector<SharedModels::UserAchievement>>("Achievements");
    const auto now = session_.Now();
    // The dumped text is compared at the end, so an unchanged list costs no write.
    const auto before = Json::Dump(records);
    for (auto& record : records) {
        // Expired rewards go before the check for new ones. A reward whose count is still reached
        // is thus recorded again in the same run, with a new reset time and a new notice.
        std::erase_if(record.Rewards, [&](const auto& reward) { return reward.ResetAt && *reward.ResetAt <= now; });
    }
    std::optional<SharedModels::ResetTime> resetTime;
    std::map<std::string, std::vector<std::string>> reached;  // statistic, reward ids
    for (const auto& achievement : session_.Tables().Achievements()) {
        if (!InTerm(achievement, now)) continue;
        auto value = session_.Statistic(playerId, achievement.StatisticsName);
        auto record = std::find_if(records.begin(), records.end(),
                                   [&](const auto& r) { return r.StatisticsName == achievement.StatisticsName; });
        for (const auto& reward : achievement.Rewards) {
            // Each reward is judged by itself, so a value of 10 records rewards with counts 5 and
            // 10 in one run.
            if (reward.Count > value) continue;
            if (record != records.end() &&
                std::any_of(record->Rewards.begin(), record->Rewards.end(), [&](const auto& r) {
                    return r.AchievementId == achievement.AchievementId && r.RewardId == reward.RewardId;
                })) {
                continue;
            }
            if (record == records.end()) {
                records.push_back({achievement.StatisticsName, {}});
                // push_back may move the vector's storage, which makes the old iterator invalid;
                // it is pointed at the new entry.
                record = records.end() - 1;
            }
            // Read at most once per run, and only when there is a reward to record.
            if (!resetTime) resetTime = session_.Tables().ResetTime();
            SharedModels::UserAchievementReward achieved;
            achieved.AchievementId = achievement.AchievementId;
            achieved.RewardId = reward.RewardId;
            achieved.Count = reward.Count;
            achieved.AchievedAt = now;
            achieved.ResetAt = NextReset(achievement.ResetType, now, *resetTime);
            record->Rewards.push_back(std::move(achieved));
            reached[achievement.StatisticsName].push_back(reward.RewardId);
        }
    }
    if (Json::Dump(records) != before) player.Write("Achievements", records);
    // The player hears of rewards that became receivable, one notice per achievement statistic.
    for (auto& [statistic, rewardIds] : reached) {
        SharedModels::RewardNotification notice;
        notice.Type = std::string(SharedModels::NotificationType::Reward);
        notice.CreatedAt = now;
        notice.Data.RewardIds = std::move(rewardIds);
        notice.Data.StatisticsName = statistic;
        session_.Outbox().Notify(playerId, notice);
    }
    return records;
}

}  // namespace Orvik::Services::Backend::Functions
