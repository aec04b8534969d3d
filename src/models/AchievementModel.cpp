/*
 * Splits the reward tiers by whether the player has received them; each tier lands in exactly one
 * of the two lists, as a copy and in the order of Rewards.
 */
#include "src/models/AchievementModel.h"

#include <algorithm>
#include <iterator>

namespace Orvik {

std::vector<AchievementRewardModel> AchievementModel::ReceivedRewards() const {
    std::vector<AchievementRewardModel> received;
    std::copy_if(Rewards.begin(), Rewards.end(), std::back_inserter(received),
                 [](const AchievementRewardModel& reward) { return reward.Received(); });
    return received;
}

// Wider than Receivable: tiers not yet achieved or past their reset are included too.
std::vector<AchievementRewardModel> AchievementModel::UnreceivedRewards() const {
    std::vector<AchievementRewardModel> unreceived;
    std::copy_if(Rewards.begin(), Rewards.end(), std::back_inserter(unreceived),
                 [](const AchievementRewardModel& reward) { return !reward.Received(); });
    return unreceived;
}

}  // namespace Orvik
