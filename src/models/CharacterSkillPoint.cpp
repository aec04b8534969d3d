/*
 * Maps a character's skill points to and from JSON with one member list.
 */
#include "src/models/CharacterSkillPoint.h"

#include "src/data/Json.h"

namespace Orvik {

namespace {
// The type of r is deduced, so it can bind a const record when writing.
constexpr auto kMembers = [](auto& v, auto& r) {
    v("CharacterId", r.CharacterId);
    v("SkillPoint", r.SkillPoint);
};
}  // namespace

void ReadJson(const Json::Reader& in, CharacterSkillPoint& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const CharacterSkillPoint& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik
