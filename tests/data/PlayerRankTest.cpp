/*
 * Pins down the tables that turn a rate into a grade with a step, and a number of wins into a rank
 * with a label. The cases sit on both sides of the thresholds, since a shifted comparison shows
 * only there. The profile tests then check that each of the four ranks uses its own rate together
 * with the one battle count they share. Starting values and the order of the statistics keys are
 * fixed as well.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "src/data/PlayerPublicProfile.h"
#include "src/data/PlayerRank.h"
#include "src/data/PlayerStatus.h"
#include "src/data/StatisticsKey.h"
#include "src/data/WinCountRankModel.h"

namespace Orvik::SharedModels {
namespace {

// One row of the grade table. GoogleTest finds PrintTo by argument-dependent lookup and uses it to
// show the row when a case fails.
struct RankCase {
    int rate;
    int battles;
    PlayerRankGrade grade;
    int number;
    friend void PrintTo(const RankCase& c, std::ostream* os) { *os << "rate " << c.rate << " battles " << c.battles; }
};

class PlayerRankTable : public ::testing::TestWithParam<RankCase> {};

TEST_P(PlayerRankTable, GradeAndStep) {
    const auto& c = GetParam();
    const PlayerRank rank(c.rate, c.battles);
    EXPECT_EQ(rank.Grade(), c.grade);
    EXPECT_EQ(rank.Number(), c.number);
    // The matchmaking rank is the grade's number alone. Rates 501 and 800 differ in step but give
    // the same value, that of Gold.
    EXPECT_EQ(rank.ToMatchMakingRank(), EnumToNumber(c.grade));
}

using G = PlayerRankGrade;
// Up to 10 battles the grade is Beginner whatever the rate; the eleventh opens the table. Upper
// bounds are inclusive: 250 is still Bronze and 251 is Silver. Within a grade the step falls from
// 5 to 1 as the rate rises. Gold spans 501 to 1000 in steps of 100, so 800 lies in the third
// hundred and gives 3. Prime and Beginner have no steps and report 0, and a negative rate counts
// as the lowest Bronze step.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, PlayerRankTable,
    ::testing::Values(RankCase{3000, 10, G::Beginner, 0}, RankCase{3000, 11, G::Prime, 0}, RankCase{200, 0, G::Beginner, 0},
                      RankCase{-20, 50, G::Bronze, 5}, RankCase{50, 11, G::Bronze, 5}, RankCase{51, 11, G::Bronze, 4},
                      RankCase{200, 11, G::Bronze, 2}, RankCase{250, 11, G::Bronze, 1}, RankCase{251, 11, G::Silver, 5},
                      RankCase{500, 11, G::Silver, 1}, RankCase{501, 11, G::Gold, 5}, RankCase{800, 11, G::Gold, 3},
                      RankCase{1000, 11, G::Gold, 1}, RankCase{1001, 11, G::Platinum, 5},
                      RankCase{1750, 11, G::Platinum, 1}, RankCase{1751, 11, G::Diamond, 5},
                      RankCase{2500, 11, G::Diamond, 1}, RankCase{2501, 11, G::Prime, 0}));

TEST(PlayerPublicProfile, RanksUseTheirOwnRateAndTheSharedBattleCount) {
    auto profile = PlayerPublicProfile::Default();
    profile.TotalBattleCount = 40;
    profile.KillerRankRate = 800;
    profile.KillerBattleRate = 1200;
    profile.SurvivorRankRate = 260;
    profile.SurvivorBattleRate = 20;
    EXPECT_EQ(profile.GetKillerRank().Grade(), G::Gold);
    EXPECT_EQ(profile.GetKillerRank().Number(), 3);
    EXPECT_EQ(profile.GetKillerBattleRank().Grade(), G::Platinum);
    EXPECT_EQ(profile.GetSurvivorRank().Grade(), G::Silver);
    EXPECT_EQ(profile.GetSurvivorBattleRank().Number(), 5);
    // Only the count changes, yet the rate of 1200 now gives Beginner instead of Platinum, so the
    // rank follows the current count.
    profile.TotalBattleCount = 10;
    EXPECT_EQ(profile.GetKillerBattleRank().Grade(), G::Beginner);
}

TEST(PlayerDefaults, StatusAndProfileStartAtLevelOneAndRate200) {
    const auto status = PlayerStatus::Default();
    EXPECT_EQ(status.Level, 1);
    EXPECT_EQ(status.Exp, 0);
    EXPECT_EQ(status.KillerBattleRate, 200);
    EXPECT_EQ(status.SurvivorRankRate, 200);
    const auto profile = PlayerPublicProfile::Default();
    EXPECT_EQ(profile.Level, 1);
    EXPECT_EQ(profile.SurvivorBattleRate, 200);
    EXPECT_EQ(profile.KillerRankRate, 200);
    EXPECT_EQ(profile.TotalBattleCount, 0);
    EXPECT_EQ(profile.Message, "");
}

// Vector equality makes the order part of the contract: LoginDays leads the daily keys but comes
// fourth in the weekly ones.
TEST(StatisticsKey, DailyAndWeeklyKeysInTheirOrder) {
    EXPECT_EQ(StatisticsKey::GetDailyKeys(), (std::vector<std::string>{"LoginDays", "EscapeCount", "GamePlayCount",
                                                                        "KillerFatalAttackCount", "TotalWinCount"}));
    EXPECT_EQ(StatisticsKey::GetWeeklyKeys(),
              (std::vector<std::string>{"EscapeCount", "GamePlayCount", "KillerWinCount", "LoginDays", "SurvivorWinCount",
                                        "TotalWinCount"}));
}

struct WinCase {
    int wins;
    WinCountRank rank;
    const char* text;
    friend void PrintTo(const WinCase& c, std::ostream* os) { *os << c.wins << " wins"; }
};

class WinCountRanks : public ::testing::TestWithParam<WinCase> {};

TEST_P(WinCountRanks, RankAndLabel) {
    const auto& c = GetParam();
    const WinCountRankModel model(c.wins);
    EXPECT_EQ(model.Rank(), c.rank);
    EXPECT_EQ(model.Text(), c.text);
}

using W = WinCountRank;
// Each threshold is tested with the last count below it and the first count on it: 19 wins is
// Bronze, 20 is Silver. Negative counts fall into Bronze.
INSTANTIATE_TEST_SUITE_P(Thresholds, WinCountRanks,
                         ::testing::Values(WinCase{-5, W::Bronze, "ブロンズ"}, WinCase{19, W::Bronze, "ブロンズ"},
                                           WinCase{20, W::Silver, "シルバー"}, WinCase{49, W::Silver, "シルバー"},
                                           WinCase{50, W::Gold, "ゴールド"}, WinCase{99, W::Gold, "ゴールド"},
                                           WinCase{100, W::Platinum, "プラチナ"}, WinCase{199, W::Platinum, "プラチナ"},
                                           WinCase{200, W::Diamond, "ダイアモンド"}, WinCase{499, W::Diamond, "ダイアモンド"},
                                           WinCase{500, W::Prime, "プライム"}));

TEST(WinCountRankModel, UndefinedRankHasNoLabel) {
    try {
        WinCountRankModel::GetText(static_cast<WinCountRank>(6));
        // Reached only if GetText returns normally, which must count as a failure. The try block
        // is used so that the message can be inspected too.
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("rank"), std::string::npos);
    }
}

}  // namespace
}  // namespace Orvik::SharedModels
