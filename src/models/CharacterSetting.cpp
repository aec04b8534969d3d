/*
 * Reads and writes a character setting as JSON through one shared list of its four members.
 */
#include "src/models/CharacterSetting.h"

#include "src/data/Json.h"

namespace Orvik {

namespace {
// Serving both directions, the list keeps a value written here readable under the same names.
constexpr auto kMembers = [](auto& v, auto& r) {
    v("CharacterId", r.CharacterId);
    v("SkinId", r.SkinId);
    v("SkillIds", r.SkillIds);
    v("IsSelected", r.IsSelected);
};
}  // namespace

void ReadJson(const Json::Reader& in, CharacterSetting& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const CharacterSetting& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik
