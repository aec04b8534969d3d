/*
 * Checks the lookups between experience and level in three tables, and the rewards a character
 * collects over a range of levels. The player and battle pass tables get the same rows and must
 * agree on each level. Tables are used in the order given, without sorting, so whoever supplies
 * the rows is responsible for ascending order. Failed lookups raise InvalidOperationException,
 * with one exception: the base experience of an unknown level.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "src/data/BattlePassExpTable.h"
#include "src/data/CharacterExpTable.h"
#include "src/data/Exceptions.h"
#include "src/data/PlayerExpTable.h"

namespace Orvik::SharedModels {
namespace {

PlayerExpTable PlayerTable() { return PlayerExpTable{{{1, 0}, {2, 100}, {3, 250}}}; }

// Each row holds a level, its base experience, the skill points it grants and a reward id, where
// an empty id means no reward.
CharacterExpTable CharacterTable() {
    return CharacterExpTable{{{1, 0, 0, ""}, {2, 100, 2, ""}, {3, 250, 3, "X"}, {4, 500, 1, "Y"}}};
}

struct LevelCase {
    int exp;
    int level;
    friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.exp << " exp"; }
};

class LevelFromExp : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelFromExp, ReachesALevelAtItsBaseExp) {
    const auto& c = GetParam();
    EXPECT_EQ(PlayerTable().GetLevelFromExp(c.exp), c.level);
    const BattlePassExpTable pass{{{1, 0}, {2, 100}, {3, 250}}};
    EXPECT_EQ(pass.GetLevelFromExp(c.exp), c.level);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, LevelFromExp,
                         ::testing::Values(LevelCase{0, 1}, LevelCase{99, 1}, LevelCase{100, 2}, LevelCase{249, 2},
                                           LevelCase{250, 3}, LevelCase{10000, 3}));

// A level without a row, whether above the table or below it, gets the last row's value: levels 7
// and 0 both give 250.
TEST(ExpTable, BaseExpOfALevelOrOfTheLastRow) {
    const auto table = PlayerTable();
    EXPECT_EQ(table.GetBaseExpFromLevel(1), 0);
    EXPECT_EQ(table.GetBaseExpFromLevel(3), 250);
    EXPECT_EQ(table.GetBaseExpFromLevel(7), 250);
    EXPECT_EQ(table.GetBaseExpFromLevel(0), 250);
    EXPECT_EQ(CharacterTable().GetBaseExpFromLevel(2), 100);
}

TEST(ExpTable, RowsAreTakenInTheGivenOrder) {
    // Out-of-order rows are not sorted: the last row reached in table order wins.
    const PlayerExpTable table{{{1, 0}, {3, 250}, {2, 100}}};
    // With 300 exp all three rows are reached and the last one is level 2. GetMaxLevel likewise
    // takes the last row's 20, not the larger 30.
    EXPECT_EQ(table.GetLevelFromExp(300), 2);
    const BattlePassExpTable pass{{{1, 0}, {30, 9000}, {20, 5000}}};
    EXPECT_EQ(pass.GetMaxLevel(), 20);
}

// Level lookup needs at least one row at or below the given experience, so -1 fails on a filled
// table just as any value does on an empty one.
TEST(ExpTable, EmptyTablesAndExperienceBelowTheFirstRowFail) {
    EXPECT_THROW(PlayerExpTable{}.GetLevelFromExp(0), InvalidOperationException);
    EXPECT_THROW(PlayerExpTable{}.GetBaseExpFromLevel(1), InvalidOperationException);
    EXPECT_THROW(BattlePassExpTable{}.GetMaxLevel(), InvalidOperationException);
    EXPECT_THROW(CharacterExpTable{}.GetLevelFromExp(5), InvalidOperationException);
    EXPECT_THROW(PlayerTable().GetLevelFromExp(-1), InvalidOperationException);
}

struct GainCase {
    int from, to, skillPoints;
    std::vector<std::string> rewards;
    friend void PrintTo(const GainCase& c, std::ostream* os) { *os << c.from << " to " << c.to; }
};

class CharacterGains : public ::testing::TestWithParam<GainCase> {};

TEST_P(CharacterGains, CountLevelsAfterFromUpToTo) {
    const auto& c = GetParam();
    const auto table = CharacterTable();
    EXPECT_EQ(table.CalculateSkillPointsGained(c.from, c.to), c.skillPoints);
    EXPECT_EQ(table.CalculateRewardsGained(c.from, c.to), c.rewards);
}

// The starting level is excluded and the target included: 1 to 3 adds 2 + 3 = 5 points and returns
// X alone, since level 2 has no reward. Equal or descending levels gain nothing.
INSTANTIATE_TEST_SUITE_P(Ranges, CharacterGains,
                         ::testing::Values(GainCase{1, 3, 5, {"X"}}, GainCase{3, 3, 0, {}}, GainCase{2, 1, 0, {}},
                                           GainCase{1, 4, 6, {"X", "Y"}}, GainCase{3, 4, 1, {"Y"}}));

// Each level in the range is looked up, so a hole at 2 or a target past the last row raises
// instead of giving a partial total.
TEST(CharacterExpTable, ALevelWithoutARowFails) {
    const CharacterExpTable gap{{{1, 0, 0, ""}, {3, 250, 3, "X"}}};
    EXPECT_THROW(gap.CalculateSkillPointsGained(1, 3), InvalidOperationException);
    EXPECT_THROW(gap.CalculateRewardsGained(1, 3), InvalidOperationException);
    EXPECT_THROW(CharacterTable().CalculateSkillPointsGained(3, 5), InvalidOperationException);
}

}  // namespace
}  // namespace Orvik::SharedModels
