#pragma once
#include <optional>
#include <string>
#include <vector>

#include "src/data/DateTime.h"
#include "src/data/MasterAchievement.h"
#include "src/data/ResetTime.h"
#include "src/data/UserAchievement.h"

namespace Orvik::Services::Backend::Functions {

class FunctionSession;

// Records the achievement rewards a player's statistics have reached (title data "Achievements"),
// each once, and tells the player of them with a "Reward" notification; records of resetting achievements carry their reset time and are dropped when it
// passes, so they can be achieved again.
class AchievementEvaluator {
public:
    explicit AchievementEvaluator(FunctionSession& session) : session_(session) {}

    // The player's records afterwards (read-only data "Achievements").
    std::vector<SharedModels::UserAchievement> Update(const std::string& playerId);

    // The first reset after `now`; nothing for permanent and event achievements.
    static std::optional<DateTime> NextReset(SharedModels::MasterAchievementResetTypes type, DateTime now,
                                             const SharedModels::ResetTime& resetTime);

private:
    FunctionSession& session_;
};

}  // namespace Orvik::Services::Backend::Functions
