/*
 * Answers level and experience questions for the battle pass by handing its rows to the shared
 * ExpTableRules. Only the row has JSON functions, since the title data is a bare array of rows.
 */
#include "src/data/BattlePassExpTable.h"

#include "src/data/ExpTableRules.h"
#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kRowMembers = [](auto& v, auto& r) {
    v("Level", r.Level);
    v("BaseExp", r.BaseExp);
};
}  // namespace

// With rows starting at 0 for level 1 and 100 for level 2, 150 experience gives level 2.
std::int32_t BattlePassExpTable::GetLevelFromExp(std::int32_t exp) const {
    return ExpTableRules::GetLevelFromExp(Table, exp);
}

std::int32_t BattlePassExpTable::GetBaseExpFromLevel(std::int32_t level) const {
    return ExpTableRules::GetBaseExpFromLevel(Table, level);
}

std::int32_t BattlePassExpTable::GetMaxLevel() const { return ExpTableRules::GetMaxLevel(Table); }

void ReadJson(const Json::Reader& in, BattlePassExpTableRow& value) { Json::ReadMembers(in, value, kRowMembers); }
void WriteJson(const Json::Writer& out, const BattlePassExpTableRow& value) {
    Json::WriteMembers(out, value, kRowMembers);
}

}  // namespace Orvik::SharedModels
