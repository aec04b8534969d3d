/*
 * Maps a skill and the role it may be shared with to and from JSON, using one member list for both
 * directions.
 */
#include "src/data/SkillSharingRangeTable.h"

#include "src/data/Json.h"

namespace Orvik::SharedModel {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("SkillId", r.SkillId);
    v("Role", r.Role);
};
}  // namespace

void ReadJson(const Json::Reader& in, SkillSharingRangeTable& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const SkillSharingRangeTable& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModel
