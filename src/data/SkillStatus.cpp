/*
 * Maps a skill id and its level to and from JSON; SkillStairsStatus holds a vector of these, so a
 * key changed here alters its JSON too.
 */
#include "src/data/SkillStatus.h"

#include "src/data/Json.h"

namespace Orvik::SharedModel {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("SkillId", r.SkillId);
    v("Level", r.Level);
};
}  // namespace

void ReadJson(const Json::Reader& in, SkillStatus& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const SkillStatus& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModel
