#include "src/data/LoginBonus.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "src/data/Exceptions.h"

namespace Orvik::SharedModels {

LoginBonus::LoginBonus(const LoginBonusRaw& raw, const std::vector<LoginBonusReward>& rewards,
                       std::optional<SharedModels::EventSchedule> schedule)
    : raw_(raw), schedule_(std::move(schedule)) {
    for (const auto& reward : rewards) {
        if (!rewardTable_.emplace(reward.Day, reward).second) {
            throw std::invalid_argument("Login bonus " + raw.Id + " has two rewards for day " +
                                        std::to_string(reward.Day));
        }
    }
}

std::int32_t LoginBonus::MaxDay() const {
    if (rewardTable_.empty()) throw InvalidOperationException("Sequence contains no elements");
    return rewardTable_.rbegin()->first;
}

std::string LoginBonus::GetRewardId(std::int32_t day) const {
    const auto found = rewardTable_.find(day);
    return found == rewardTable_.end() ? std::string() : found->second.ItemId;
}

}  // namespace Orvik::SharedModels
