#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "src/data/DateTime.h"

namespace Orvik {

// One reward tier of an achievement as the player stands in it; filled by the achievement repository.
struct AchievementRewardModel {
    std::string RewardId;
    std::string ItemId;
    float Progression = 0.0f;  // 0 to 1 within this tier
    std::int32_t Current = 0;  // the statistic's value
    std::int32_t Count = 0;    // the tier's count
    std::optional<DateTime> AchievedAt;
    std::optional<DateTime> ReceivedAt;
    std::optional<DateTime> ResetAt;
    DateTime Now = DateTimeMin;  // when the model was built; receivability is judged at it

    bool Achieved() const { return AchievedAt.has_value(); }
    bool Received() const { return ReceivedAt.has_value(); }
    // Achieved, not received, and not yet reset at Now.
    bool Receivable() const { return Achieved() && !Received() && (!ResetAt || Now < *ResetAt); }
};

}  // namespace Orvik
