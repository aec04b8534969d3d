#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::SharedModels {

enum class PlayerRankGrade : std::int32_t {
    Beginner = 0,
    Bronze = 1,
    Silver = 2,
    Gold = 3,
    Platinum = 4,
    Diamond = 5,
    Prime = 6,
};

constexpr auto EnumEntries(PlayerRankGrade) {
    using enum PlayerRankGrade;
    return std::to_array<EnumEntry<PlayerRankGrade>>({{Beginner, "Beginner"},
                                                      {Bronze, "Bronze"},
                                                      {Silver, "Silver"},
                                                      {Gold, "Gold"},
                                                      {Platinum, "Platinum"},
                                                      {Diamond, "Diamond"},
                                                      {Prime, "Prime"}});
}

// A grade and a step inside it (5 the lowest, 1 the highest), computed from a rate and the number of
// battles played. Beginner and Prime have no steps.
class PlayerRank {
public:
    static constexpr std::int32_t NoRankNumber = 0;

    PlayerRank(std::int32_t playerRate, std::int32_t totalBattleCount);

    PlayerRankGrade Grade() const { return grade_; }
    std::int32_t Number() const { return number_; }

    // The rank attribute of a matchmaking ticket: the grade's number. Throws std::out_of_range for an
    // undefined grade.
    std::int32_t ToMatchMakingRank() const;

private:
    PlayerRankGrade grade_;
    std::int32_t number_;
};

}  // namespace Orvik::SharedModels
