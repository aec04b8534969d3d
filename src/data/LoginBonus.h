#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/data/EventSchedule.h"
#include "src/data/LoginBonusRaw.h"

namespace Orvik::SharedModels {

// A login bonus joined with its reward rows and its schedule, built by the login-bonus repository.
class LoginBonus {
public:
    // `rewards` are the bonus's own rows; two rows for one day throw std::invalid_argument.
    LoginBonus(const LoginBonusRaw& raw, const std::vector<LoginBonusReward>& rewards,
               std::optional<SharedModels::EventSchedule> schedule);

    const std::string& Id() const { return raw_.Id; }
    bool Repeat() const { return raw_.Repeat; }
    bool Permanent() const { return raw_.Permanent; }
    const std::string& LoginPackId() const { return raw_.LoginPackId; }
    const std::string& PrefabPath() const { return raw_.PrefabPath; }
    const std::map<std::int32_t, LoginBonusReward>& RewardTable() const { return rewardTable_; }
    const std::optional<SharedModels::EventSchedule>& EventSchedule() const { return schedule_; }
    // The last day; throws InvalidOperationException without reward rows.
    std::int32_t MaxDay() const;
    bool IsLoginPack() const { return !raw_.LoginPackId.empty(); }

    // The reward item of that day, or "" when the table has no such day.
    std::string GetRewardId(std::int32_t day) const;

private:
    LoginBonusRaw raw_;
    std::map<std::int32_t, LoginBonusReward> rewardTable_;
    std::optional<SharedModels::EventSchedule> schedule_;
};

}  // namespace Orvik::SharedModels
