/*
 * Answers level and experience lookups by handing the rows of Table to ExpTableRules, and converts
 * single rows to and from JSON.
 */
#include "src/data/PlayerExpTable.h"

#include "src/data/ExpTableRules.h"
#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
// One list serves both directions, so a key renamed here changes what is read as well as what is
// written.
constexpr auto kRowMembers = [](auto& v, auto& r) {
    v("Level", r.Level);
    v("BaseExp", r.BaseExp);
};
}  // namespace

std::int32_t PlayerExpTable::GetLevelFromExp(std::int32_t exp) const {
    return ExpTableRules::GetLevelFromExp(Table, exp);
}

std::int32_t PlayerExpTable::GetBaseExpFromLevel(std::int32_t level) const {
    return ExpTableRules::GetBaseExpFromLevel(Table, level);
}

void ReadJson(const Json::Reader& in, PlayerExpTableRow& value) { Json::ReadMembers(in, value, kRowMembers); }
void WriteJson(const Json::Writer& out, const PlayerExpTableRow& value) {
    Json::WriteMembers(out, value, kRowMembers);
}

}  // namespace Orvik::SharedModels
