/*
 * Maps the skill stairs of a character to and from JSON on two levels. kMembers covers the
 * character and its list, while kSkillMembers covers one entry of that list.
 */
#include "src/data/SkillStairsTable.h"

#include "src/data/Json.h"

namespace Orvik::SharedModel {
namespace {
// StepIndex is stored as its own key, so an entry's step is stated by the data and not implied by
// its place in Skills.
constexpr auto kSkillMembers = [](auto& v, auto& r) {
    v("Id", r.Id);
    v("StepIndex", r.StepIndex);
    v("LevelUpCost", r.LevelUpCost);
};
constexpr auto kMembers = [](auto& v, auto& r) {
    v("CharacterId", r.CharacterId);
    v("Skills", r.Skills);
};
}  // namespace

void ReadJson(const Json::Reader& in, SkillStairsTable::Skill& value) { Json::ReadMembers(in, value, kSkillMembers); }
void WriteJson(const Json::Writer& out, const SkillStairsTable::Skill& value) {
    Json::WriteMembers(out, value, kSkillMembers);
}
void ReadJson(const Json::Reader& in, SkillStairsTable& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const SkillStairsTable& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModel
