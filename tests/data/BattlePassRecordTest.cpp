/*
 * Checks how flat reward rows are grouped by battle pass and then by level, and what a new pass
 * status looks like in memory and as JSON. The lookups share one fixture table whose rows are
 * deliberately interleaved, so the expected results depend on first appearance and not on sorting.
 * Unknown passes and levels are expected to give empty results, not errors.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "src/data/BattlePass.h"
#include "src/data/BattlePassRewardTable.h"
#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {

BattlePassRewardTableRow Row(const char* pass, int level, const char* reward, bool promoted = false) {
    BattlePassRewardTableRow row;
    row.BattlePassId = pass;
    row.Level = level;
    row.RewardId = reward;
    row.Promoted = promoted;
    return row;
}

std::vector<std::string> RewardIds(const std::vector<BattlePassRewardTableRow>& rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(row.RewardId);
    return ids;
}

class BattlePassRewardTableTest : public ::testing::Test {
protected:
    // P's level 2 comes before its level 1 and returns after other rows, so sorting by level or
    // merging only adjacent rows would break the tests below.
    BattlePassRewardTable table_{{Row("P", 2, "X"), Row("Q", 1, "Q1", true), Row("P", 1, "Y", true), Row("P", 2, "Z", true),
                                  Row("R", 1, "R1")}};
};

TEST_F(BattlePassRewardTableTest, GroupsInOrderOfFirstAppearance) {
    const auto& map = table_.RewardMap();
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map[0].BattlePassId, "P");
    ASSERT_EQ(map[0].Levels.size(), 2u);
    EXPECT_EQ(map[0].Levels[0].Level, 2);
    EXPECT_EQ(map[0].Levels[1].Level, 1);
    EXPECT_EQ(map[1].BattlePassId, "Q");
}

TEST_F(BattlePassRewardTableTest, RewardsOfALevelInTableOrder) {
    EXPECT_EQ(RewardIds(table_.GetRewards("P", 2)), (std::vector<std::string>{"X", "Z"}));
    EXPECT_EQ(RewardIds(table_.GetRewards("P", 1)), (std::vector<std::string>{"Y"}));
    EXPECT_TRUE(table_.GetRewards("P", 3).empty());
    EXPECT_TRUE(table_.GetRewards("missing", 1).empty());
}

// The search walks level groups, not raw rows: in row order Y precedes Z, but Z belongs to the
// group that X opened. R has a row but no promoted one, so it answers like a missing pass.
TEST_F(BattlePassRewardTableTest, PromotedFollowsTheLevelGroups) {
    // Level 2's group comes first, so its promoted Z wins over level 1's Y.
    ASSERT_TRUE(table_.GetPromoted("P").has_value());
    EXPECT_EQ(table_.GetPromoted("P")->RewardId, "Z");
    EXPECT_EQ(table_.GetPromoted("Q")->RewardId, "Q1");
    EXPECT_FALSE(table_.GetPromoted("R").has_value());
    EXPECT_FALSE(table_.GetPromoted("missing").has_value());
}

TEST(BattlePassStatus, CreateStartsAtLevelOneWithNothingReceived) {
    const auto status = BattlePassStatus::Create("bp1");
    EXPECT_EQ(status.BattlePassId, "bp1");
    EXPECT_EQ(status.Level, 1);
    EXPECT_EQ(status.Exp, 0);
    const auto written = nlohmann::json::parse(Json::Dump(status));
    // The lists must be written as empty arrays. A null or left-out member would compare unequal
    // here, because reading an absent key through operator[] inserts null.
    EXPECT_EQ(written["ReceivedRewardLevels"], nlohmann::json::array());
    EXPECT_EQ(written["ReceivedPremiumRewardLevels"], nlohmann::json::array());
}

}  // namespace
}  // namespace Orvik::SharedModels
