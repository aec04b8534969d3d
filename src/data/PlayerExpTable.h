#pragma once
#include <cstdint>
#include <vector>

#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

struct PlayerExpTableRow {
    std::int32_t Level = 0;
    std::int32_t BaseExp = 0;  // total experience at which the level begins
};

// Title data "PlayerExpTable" holds the bare array of rows, ascending by level.
struct PlayerExpTable {
    std::vector<PlayerExpTableRow> Table;

    // Both throw InvalidOperationException for an empty table; GetLevelFromExp also for experience
    // below the first row.
    std::int32_t GetLevelFromExp(std::int32_t exp) const;
    std::int32_t GetBaseExpFromLevel(std::int32_t level) const;
};

void ReadJson(const Json::Reader& in, PlayerExpTableRow& value);
void WriteJson(const Json::Writer& out, const PlayerExpTableRow& value);

}  // namespace Orvik::SharedModels
