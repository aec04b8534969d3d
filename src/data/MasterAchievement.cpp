/*
 * Maps achievements, their rewards and the custom data of reward items to and from JSON, with one
 * member list per record for both directions. Only the achievement treats its reader specially: it
 * switches to lenient mode first, while its writer is used as given.
 */
#include "src/data/MasterAchievement.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kRewardMembers = [](auto& v, auto& r) {
    v("RewardId", r.RewardId);
    v("ItemId", r.ItemId);
    v("Count", r.Count);
};
constexpr auto kMembers = [](auto& v, auto& r) {
    v("AchievementId", r.AchievementId);
    v("StatisticsName", r.StatisticsName);
    v("Description", r.Description);
    v("Category", r.Category);
    v("ResetType", r.ResetType);
    v("StartAt", r.StartAt);
    v("EndAt", r.EndAt);
    v("DisplayOrder", r.DisplayOrder);
    v("Notifiable", r.Notifiable);
    v("Rewards", r.Rewards);
};
constexpr auto kCustomDataMembers = [](auto& v, auto& r) {
    v("AchievementId", r.AchievementId);
    v("StatisticsName", r.StatisticsName);
    v("RewardId", r.RewardId);
};
}  // namespace

void ReadJson(const Json::Reader& in, MasterAchievementReward& value) { Json::ReadMembers(in, value, kRewardMembers); }
void WriteJson(const Json::Writer& out, const MasterAchievementReward& value) {
    Json::WriteMembers(out, value, kRewardMembers);
}

void ReadJson(const Json::Reader& in, MasterAchievement& value) {
    // Works on a copy of the caller's options and reads through a reader made from it, so the
    // other options carry over and lenient mode holds whatever the caller chose. ResetType given
    // as 1, "Daily" or "daily" therefore reads as Daily.
    auto options = in.Options();
    options.lenient = true;
    Json::ReadMembers(in.With(options), value, kMembers);
}

void WriteJson(const Json::Writer& out, const MasterAchievement& value) { Json::WriteMembers(out, value, kMembers); }
void ReadJson(const Json::Reader& in, RewardItemCustomData& value) { Json::ReadMembers(in, value, kCustomDataMembers); }
void WriteJson(const Json::Writer& out, const RewardItemCustomData& value) {
    Json::WriteMembers(out, value, kCustomDataMembers);
}

}  // namespace Orvik::SharedModels
