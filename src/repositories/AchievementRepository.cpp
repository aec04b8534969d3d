/*
 * Combines four sources into the achievement list: the achievement definitions and reset time from
 * title data, the player's reward records, and the current statistics. GetAchievementList reads
 * them one after another, then joins records and values to each definition by statistic name.
 * BuildRewards turns the tiers of one definition into reward models with their progress. The
 * definitions must be read before the statistics, because they supply the names to ask for.
 */
#include "src/repositories/AchievementRepository.h"

#include <algorithm>
#include <chrono>

#include "src/data/DateTimeOffsetExtension.h"
#include "src/data/ResetTime.h"
#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/repositories/ReadOnlyDataReader.h"
#include "src/repositories/RepositoryContext.h"
#include "src/repositories/TitleDataValues.h"

namespace Orvik::Repository {
namespace {

using SharedModels::MasterAchievement;
using SharedModels::MasterAchievementReward;
using StatisticValue = RemoteAPI::BackendStatisticsAPI::StatisticValue;

// Progress within one tier, measured from the previous tier's count and limited to 0 through 1.
// With tiers at 10 and 30 and a current value of 15, the first gives 15/10, limited to 1, and the
// second (15-10)/(30-10) = 0.25.
float Progression(std::int32_t current, std::int32_t base, std::int32_t count) {
    // A tier that spans nothing, such as a second one with the same count or a first one at 0,
    // would divide by zero; it is either done or not.
    if (count <= base) return current >= count ? 1.0f : 0.0f;
    float progression = static_cast<float>(current - base) / static_cast<float>(count - base);
    return std::clamp(progression, 0.0f, 1.0f);
}

}  // namespace

std::vector<AchievementRewardModel> AchievementRepository::BuildRewards(const MasterAchievement& master,
                                                                        std::int32_t current,
                                                                        const UserAchievement* record, DateTime now) {
    // Sorted as a copy, since the master data is const. Each tier's base is the count before it,
    // so ascending order is required; the stable sort keeps tiers of equal count in master order.
    auto tiers = master.Rewards;
    std::stable_sort(tiers.begin(), tiers.end(),
                     [](const MasterAchievementReward& a, const MasterAchievementReward& b) { return a.Count < b.Count; });
    // Stands in for a missing record, so the search below finds nothing and the dates keep their
    // defaults. Static, so the reference to it stays valid.
    static const std::vector<SharedModels::UserAchievementReward> none;
    const auto& received = record ? record->Rewards : none;
    std::vector<AchievementRewardModel> rewards;
    std::int32_t base = 0;
    for (const auto& tier : tiers) {
        AchievementRewardModel reward;
        reward.RewardId = tier.RewardId;
        reward.ItemId = tier.ItemId;
        reward.Progression = Progression(current, base, tier.Count);
        reward.Current = current;
        reward.Count = tier.Count;
        auto it = std::find_if(received.begin(), received.end(), [&](const auto& r) { return r.RewardId == tier.RewardId; });
        if (it != received.end()) {
            reward.AchievedAt = it->AchievedAt;
            reward.ReceivedAt = it->ReceivedAt;
            reward.ResetAt = it->ResetAt;
        }
        reward.Now = now;
        rewards.push_back(std::move(reward));
        // The next tier starts where this one ends.
        base = tier.Count;
    }
    return rewards;
}

Platform::Async::Task<std::vector<MasterAchievement>> AchievementRepository::GetMasterData(RemoteAPI::APIContext context) {
    auto pending = titleDataApi_->GetTitleData(std::move(context));
    auto titleData = co_await pending;
    // Parsed anew on each call; the list is not kept here.
    co_return TitleDataValues::Parse<std::vector<MasterAchievement>>(TitleDataValues::OrEmptyList(*titleData, "Achievements"));
}

// Not a coroutine itself: it hands the reader's task on to the caller to await.
Platform::Async::Task<std::vector<UserAchievement>> AchievementRepository::GetRecords() {
    return ReadOnlyDataReader::Read<std::vector<UserAchievement>>(userReadOnlyDataAPI_, RepositoryContext::Create(),
                                                                  RemoteAPI::BackendUserReadOnlyDataKey::Achievement);
}

Platform::Async::Task<std::vector<AchievementModel>> AchievementRepository::GetAchievementList(
    RemoteAPI::APIContext context) {
    auto statistics = statisticsAPI_;
    auto readingTitleData = titleDataApi_->GetTitleData(RepositoryContext::Create());
    auto titleData = co_await readingTitleData;
    auto resetTime = TitleDataValues::Parse<SharedModels::ResetTime>(TitleDataValues::Require(*titleData, "ResetTime"));
    auto readingMasters = GetMasterData(context);
    auto masters = co_await readingMasters;
    auto readingRecords = GetRecords();
    auto records = co_await readingRecords;
    std::vector<std::string> names;
    // One name per definition, in master order; definitions that share a statistic repeat it and
    // later get the same value and record.
    for (const auto& master : masters) names.push_back(master.StatisticsName);
    auto readingValues = statistics->GetStatistics(context, names);
    auto values = co_await readingValues;

    auto offset = std::chrono::duration_cast<Ticks>(std::chrono::hours(resetTime.TimeSpanHour));
    std::vector<AchievementModel> models;
    for (const auto& master : masters) {
        auto value = std::find_if(values.begin(), values.end(),
                                  [&](const StatisticValue& v) { return v.StatisticName == master.StatisticsName; });
        auto record = std::find_if(records.begin(), records.end(),
                                   [&](const UserAchievement& r) { return r.StatisticsName == master.StatisticsName; });
        // Taken once per achievement, so its rewards and its reset time are worked out from the
        // same moment.
        DateTime now = UtcNow();
        AchievementModel model;
        model.Master = master;
        // A statistic the answer does not hold counts as 0, so an achievement not yet begun still
        // appears in the list.
        model.CurrentValue = value != values.end() ? value->Value : 0;
        // The pointer refers into records, which is not changed while the loop runs.
        model.Rewards = BuildRewards(master, model.CurrentValue, record != records.end() ? &*record : nullptr, now);
        // Daily and weekly achievements end at the next reset computed from now, and their master
        // EndAt is ignored. Weekly also needs the reset's day of the week. Any other category
        // keeps the master's own end.
        if (master.Category == "Daily") {
            model.EndAt = SharedModels::DateTimeOffsetExtension::GetNextResetDateTime(now, resetTime.Hour, offset);
        } else if (master.Category == "Weekly") {
            model.EndAt = SharedModels::DateTimeOffsetExtension::GetNextResetDateTime(now, resetTime.Hour,
                                                                                      resetTime.DayOfWeek, offset);
        } else {
            model.EndAt = master.EndAt;
        }
        models.push_back(std::move(model));
    }
    co_return models;
}

}  // namespace Orvik::Repository
