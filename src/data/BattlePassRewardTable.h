#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// Title data "BattlePassRewardTable" (one array for all passes): one reward of a level.
struct BattlePassRewardTableRow {
    std::string BattlePassId;
    std::int32_t Level = 0;
    std::string RewardId;
    bool Premium = false;   // on the premium track
    bool Promoted = false;  // the pass's featured reward
};

// The rows grouped by pass, then by level. Groups keep the order in which their key first appears in
// the table; rows keep table order inside a group.
class BattlePassRewardTable {
public:
    struct LevelRewards {
        std::int32_t Level = 0;
        std::vector<BattlePassRewardTableRow> Rows;
    };
    struct PassRewards {
        std::string BattlePassId;
        std::vector<LevelRewards> Levels;
    };

    explicit BattlePassRewardTable(const std::vector<BattlePassRewardTableRow>& rows);

    const std::vector<PassRewards>& RewardMap() const { return rewardMap_; }

    // Empty for a pass or level without rows.
    std::vector<BattlePassRewardTableRow> GetRewards(std::string_view battlePassId, std::int32_t level) const;
    // The first promoted row, walking level groups in order.
    std::optional<BattlePassRewardTableRow> GetPromoted(std::string_view battlePassId) const;

private:
    const PassRewards* Find(std::string_view battlePassId) const;

    std::vector<PassRewards> rewardMap_;
};

void ReadJson(const Json::Reader& in, BattlePassRewardTableRow& value);
void WriteJson(const Json::Writer& out, const BattlePassRewardTableRow& value);

}  // namespace Orvik::SharedModels
