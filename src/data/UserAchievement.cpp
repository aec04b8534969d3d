/*
 * Converts achievement states and the rewards nested in them to and from JSON. Each of the two
 * types has one member table used for both reading and writing.
 */
#include "src/data/UserAchievement.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kRewardMembers = [](auto& v, auto& r) {
    v("AchievementId", r.AchievementId);
    v("RewardId", r.RewardId);
    v("Count", r.Count);
    v("AchievedAt", r.AchievedAt);
    // ReceivedAt and ResetAt are optional, so a reward not yet received differs from one with a
    // default date, whereas AchievedAt always holds a value.
    v("ReceivedAt", r.ReceivedAt);
    v("ResetAt", r.ResetAt);
};
constexpr auto kMembers = [](auto& v, auto& r) {
    v("StatisticsName", r.StatisticsName);
    v("Rewards", r.Rewards);
};
}  // namespace

void ReadJson(const Json::Reader& in, UserAchievementReward& value) { Json::ReadMembers(in, value, kRewardMembers); }
void WriteJson(const Json::Writer& out, const UserAchievementReward& value) {
    Json::WriteMembers(out, value, kRewardMembers);
}
void ReadJson(const Json::Reader& in, UserAchievement& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const UserAchievement& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
