#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

struct CharacterExpTableRow {
    std::int32_t Level = 0;
    std::int32_t BaseExp = 0;     // total experience at which the level begins
    std::int32_t SkillPoint = 0;  // earned on reaching the level
    std::string ItemId;           // reward on reaching the level; empty for none
};

// Title data "CharacterExpTable" holds the bare array of rows, ascending by level.
struct CharacterExpTable {
    std::vector<CharacterExpTableRow> Table;

    // Both throw InvalidOperationException for an empty table; GetLevelFromExp also for experience
    // below the first row.
    std::int32_t GetLevelFromExp(std::int32_t exp) const;
    std::int32_t GetBaseExpFromLevel(std::int32_t level) const;
    // Over the levels after fromLv up to toLv; a level in between without a row throws
    // InvalidOperationException.
    std::int32_t CalculateSkillPointsGained(std::int32_t fromLv, std::int32_t toLv) const;
    std::vector<std::string> CalculateRewardsGained(std::int32_t fromLv, std::int32_t toLv) const;
};

void ReadJson(const Json::Reader& in, CharacterExpTableRow& value);
void WriteJson(const Json::Writer& out, const CharacterExpTableRow& value);

}  // namespace Orvik::SharedModels
