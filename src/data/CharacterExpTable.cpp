/*
 * Answers level and experience questions over the table's rows, leaving the row searches to
 * ExpTableRules, and collects what a climb between two levels earns. Both climbs visit the levels
 * one by one and leave out the starting level, whose rewards count as already received.
 */
#include "src/data/CharacterExpTable.h"

#include "src/data/ExpTableRules.h"
#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kRowMembers = [](auto& v, auto& r) {
    v("Level", r.Level);
    v("BaseExp", r.BaseExp);
    v("SkillPoint", r.SkillPoint);
    v("ItemId", r.ItemId);
};
}  // namespace

std::int32_t CharacterExpTable::GetLevelFromExp(std::int32_t exp) const {
    return ExpTableRules::GetLevelFromExp(Table, exp);
}

std::int32_t CharacterExpTable::GetBaseExpFromLevel(std::int32_t level) const {
    return ExpTableRules::GetBaseExpFromLevel(Table, level);
}

std::int32_t CharacterExpTable::CalculateSkillPointsGained(std::int32_t fromLv, std::int32_t toLv) const {
    std::int32_t points = 0;
    // Going from 3 to 5 visits 4 and 5; when toLv is not above fromLv the sum is 0. The 64-bit
    // counter can step past the largest 32-bit toLv, where a 32-bit one would overflow.
    for (std::int64_t level = static_cast<std::int64_t>(fromLv) + 1; level <= toLv; ++level) {
        points += ExpTableRules::RowOfLevel(Table, static_cast<std::int32_t>(level)).SkillPoint;
    }
    return points;
}

std::vector<std::string> CharacterExpTable::CalculateRewardsGained(std::int32_t fromLv, std::int32_t toLv) const {
    std::vector<std::string> rewards;
    for (std::int64_t level = static_cast<std::int64_t>(fromLv) + 1; level <= toLv; ++level) {
        const auto& row = ExpTableRules::RowOfLevel(Table, static_cast<std::int32_t>(level));
        // Levels without an item are skipped, so the list can be shorter than the number of levels
        // climbed.
        if (!row.ItemId.empty()) rewards.push_back(row.ItemId);
    }
    return rewards;
}

void ReadJson(const Json::Reader& in, CharacterExpTableRow& value) { Json::ReadMembers(in, value, kRowMembers); }
void WriteJson(const Json::Writer& out, const CharacterExpTableRow& value) {
    Json::WriteMembers(out, value, kRowMembers);
}

}  // namespace Orvik::SharedModels
