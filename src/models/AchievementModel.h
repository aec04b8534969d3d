#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "src/data/DateTime.h"
#include "src/data/MasterAchievement.h"
#include "src/models/AchievementRewardModel.h"

namespace Orvik {

// One achievement with the player's value and a model per reward tier; filled by the achievement
// repository.
struct AchievementModel {
    SharedModels::MasterAchievement Master;
    std::int32_t CurrentValue = 0;
    std::vector<AchievementRewardModel> Rewards;  // in the master's order
    std::optional<DateTime> EndAt;                // the next reset, or the master's end

    bool HasSchedule() const { return EndAt.has_value(); }
    std::vector<AchievementRewardModel> ReceivedRewards() const;
    std::vector<AchievementRewardModel> UnreceivedRewards() const;
};

}  // namespace Orvik
