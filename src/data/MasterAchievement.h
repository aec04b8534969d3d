#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/data/DateTime.h"
#include "src/data/Enum.h"
#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// The lower-case names are the reset types of DateTimeEvaluator, which has no rule for Event.
enum class MasterAchievementResetTypes : std::int32_t { Permanent = 0, Daily = 1, Weekly = 2, Monthly = 3, Event = 4 };

constexpr auto EnumEntries(MasterAchievementResetTypes) {
    using enum MasterAchievementResetTypes;
    return std::to_array<EnumEntry<MasterAchievementResetTypes>>(
        {{Permanent, "Permanent"}, {Daily, "Daily"}, {Weekly, "Weekly"}, {Monthly, "Monthly"}, {Event, "Event"}});
}

struct MasterAchievementReward {
    std::string RewardId;
    std::string ItemId;      // the catalog item granted
    std::int32_t Count = 0;  // the statistic value at which it is achieved
};

// Title data "Achievements" (an array). Always read leniently, as the backend client reads it:
// ResetType as its number or its name in any letter case, and the wider date-time forms.
struct MasterAchievement {
    std::string AchievementId;
    std::string StatisticsName;
    std::string Description;
    std::string Category;  // "Daily" and "Weekly" get their next reset from ResetTime
    MasterAchievementResetTypes ResetType = MasterAchievementResetTypes::Permanent;
    std::optional<DateTime> StartAt;
    std::optional<DateTime> EndAt;
    std::int32_t DisplayOrder = 0;
    bool Notifiable = false;
    std::vector<MasterAchievementReward> Rewards;
};

// Custom data of a reward item: the achievement reward it stands for.
struct RewardItemCustomData {
    std::string AchievementId;
    std::string StatisticsName;
    std::string RewardId;
};

void ReadJson(const Json::Reader& in, MasterAchievementReward& value);
void WriteJson(const Json::Writer& out, const MasterAchievementReward& value);
void ReadJson(const Json::Reader& in, MasterAchievement& value);
void WriteJson(const Json::Writer& out, const MasterAchievement& value);
void ReadJson(const Json::Reader& in, RewardItemCustomData& value);
void WriteJson(const Json::Writer& out, const RewardItemCustomData& value);

}  // namespace Orvik::SharedModels
