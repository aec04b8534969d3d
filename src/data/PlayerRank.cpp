/*
 * Turns a rate and a battle count into a grade and step by searching an ascending table of upper
 * bounds, and turns the grade into a number for matchmaking. The battle count is checked first, so
 * the rate has no effect until the beginner battles are over.
 */
#include "src/data/PlayerRank.h"

namespace Orvik::SharedModels {
namespace {

struct RankStep {
    std::int32_t upTo;  // inclusive
    PlayerRankGrade grade;
    std::int32_t number;
};

// Steps are 50 wide in Bronze and Silver, 100 in Gold and 150 in Platinum and Diamond.
constexpr RankStep kSteps[] = {
    {50, PlayerRankGrade::Bronze, 5},     {100, PlayerRankGrade::Bronze, 4},    {150, PlayerRankGrade::Bronze, 3},
    {200, PlayerRankGrade::Bronze, 2},    {250, PlayerRankGrade::Bronze, 1},    {300, PlayerRankGrade::Silver, 5},
    {350, PlayerRankGrade::Silver, 4},    {400, PlayerRankGrade::Silver, 3},    {450, PlayerRankGrade::Silver, 2},
    {500, PlayerRankGrade::Silver, 1},    {600, PlayerRankGrade::Gold, 5},      {700, PlayerRankGrade::Gold, 4},
    {800, PlayerRankGrade::Gold, 3},      {900, PlayerRankGrade::Gold, 2},      {1000, PlayerRankGrade::Gold, 1},
    {1150, PlayerRankGrade::Platinum, 5}, {1300, PlayerRankGrade::Platinum, 4}, {1450, PlayerRankGrade::Platinum, 3},
    {1600, PlayerRankGrade::Platinum, 2}, {1750, PlayerRankGrade::Platinum, 1}, {1900, PlayerRankGrade::Diamond, 5},
    {2050, PlayerRankGrade::Diamond, 4},  {2200, PlayerRankGrade::Diamond, 3},  {2350, PlayerRankGrade::Diamond, 2},
    {2500, PlayerRankGrade::Diamond, 1},
};

// Through the tenth battle a player is a beginner.
constexpr std::int32_t kBeginnerBattleCount = 10;

}  // namespace

// The initial Prime with NoRankNumber is the result for a rate above the last bound, 2500, where
// no step matches.
PlayerRank::PlayerRank(std::int32_t playerRate, std::int32_t totalBattleCount)
    : grade_(PlayerRankGrade::Prime), number_(NoRankNumber) {
    if (totalBattleCount <= kBeginnerBattleCount) {
        grade_ = PlayerRankGrade::Beginner;
        return;
    }
    // The first bound not below the rate wins, so kSteps must stay in ascending order. A rate of
    // 250 gives Bronze 1 and 251 gives Silver 5; zero or a negative rate falls into the first row,
    // Bronze 5.
    for (const auto& step : kSteps) {
        if (playerRate <= step.upTo) {
            grade_ = step.grade;
            number_ = step.number;
            return;
        }
    }
}

// The step is dropped: Gold 5 and Gold 1 both give 3.
std::int32_t PlayerRank::ToMatchMakingRank() const {
    const auto number = EnumToNumber(grade_);
    EnumFromNumber<PlayerRankGrade>(number);  // throws for an undefined grade
    return number;
}

}  // namespace Orvik::SharedModels
