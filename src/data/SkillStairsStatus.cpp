/*
 * Maps a character's learned steps to and from JSON; the keys inside each element of Steps are
 * those of SkillStatus.
 */
#include "src/data/SkillStairsStatus.h"

#include "src/data/Json.h"

namespace Orvik::SharedModel {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("CharacterId", r.CharacterId);
    v("Steps", r.Steps);
};
}  // namespace

void ReadJson(const Json::Reader& in, SkillStairsStatus& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const SkillStairsStatus& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModel
