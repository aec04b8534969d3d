#pragma once
#include <cstdint>
#include <vector>

#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

struct BattlePassExpTableRow {
    std::int32_t Level = 0;
    std::int32_t BaseExp = 0;  // total experience at which the level begins
};

// Title data "BattlePassExpTable" holds the bare array of rows, ascending by level.
struct BattlePassExpTable {
    std::vector<BattlePassExpTableRow> Table;

    // All throw InvalidOperationException for an empty table; GetLevelFromExp also for experience
    // below the first row.
    std::int32_t GetLevelFromExp(std::int32_t exp) const;
    std::int32_t GetBaseExpFromLevel(std::int32_t level) const;
    // The level of the last row: the top of a premium pass.
    std::int32_t GetMaxLevel() const;
};

void ReadJson(const Json::Reader& in, BattlePassExpTableRow& value);
void WriteJson(const Json::Writer& out, const BattlePassExpTableRow& value);

}  // namespace Orvik::SharedModels
