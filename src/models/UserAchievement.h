#pragma once
#include <string>
#include <vector>

#include "src/data/JsonFwd.h"
#include "src/data/UserAchievement.h"

namespace Orvik {

// The player's state of one achievement as the view models read it; read-only data "Achievements"
// is an array of these. Not the shared record SharedModels::UserAchievement.
struct UserAchievement {
    std::string StatisticsName;
    std::vector<SharedModels::UserAchievementReward> Rewards;
};

void ReadJson(const Json::Reader& in, UserAchievement& value);
void WriteJson(const Json::Writer& out, const UserAchievement& value);

}  // namespace Orvik
