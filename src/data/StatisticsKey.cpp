/*
 * Builds the lists of statistics that have daily and weekly variants, as owning strings copied
 * from the header's constants.
 */
#include "src/data/StatisticsKey.h"

namespace Orvik::SharedModels {

// The names come without DailyPrefix.
std::vector<std::string> StatisticsKey::GetDailyKeys() {
    return {std::string(LoginDays), std::string(EscapeCount), std::string(GamePlayCount),
            std::string(KillerFatalAttackCount), std::string(TotalWinCount)};
}

// Unlike the daily list, this has the two per-role win counts but not KillerFatalAttackCount.
std::vector<std::string> StatisticsKey::GetWeeklyKeys() {
    return {std::string(EscapeCount),   std::string(GamePlayCount),    std::string(KillerWinCount),
            std::string(LoginDays),     std::string(SurvivorWinCount), std::string(TotalWinCount)};
}

}  // namespace Orvik::SharedModels
