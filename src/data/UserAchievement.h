#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/data/DateTime.h"
#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// One reward the player achieved; ReceivedAt stays absent until it is received.
struct UserAchievementReward {
    std::string AchievementId;
    std::string RewardId;
    std::int32_t Count = 0;
    DateTime AchievedAt = DateTimeMin;
    std::optional<DateTime> ReceivedAt;
    std::optional<DateTime> ResetAt;  // for resetting achievements
};

// The player's state of one achievement; read-only data "Achievements" is an array of these.
// Not the view model Orvik::UserAchievement.
struct UserAchievement {
    std::string StatisticsName;
    std::vector<UserAchievementReward> Rewards;
};

// The shapes the achievement records share with their view models: read-write members of these names.
template <class T>
concept IUserAchievementReward = requires(T r) {
    { r.AchievementId } -> std::convertible_to<std::string>;
    { r.RewardId } -> std::convertible_to<std::string>;
    { r.Count } -> std::convertible_to<std::int32_t>;
    { r.AchievedAt } -> std::convertible_to<DateTime>;
    { r.ReceivedAt } -> std::convertible_to<std::optional<DateTime>>;
};

template <class T>
concept IUserAchievement = requires(T a) {
    { a.StatisticsName } -> std::convertible_to<std::string>;
    { a.Rewards } -> std::convertible_to<std::vector<UserAchievementReward>>;
};

static_assert(IUserAchievementReward<UserAchievementReward>);
static_assert(IUserAchievement<UserAchievement>);

void ReadJson(const Json::Reader& in, UserAchievementReward& value);
void WriteJson(const Json::Writer& out, const UserAchievementReward& value);
void ReadJson(const Json::Reader& in, UserAchievement& value);
void WriteJson(const Json::Writer& out, const UserAchievement& value);

}  // namespace Orvik::SharedModels
