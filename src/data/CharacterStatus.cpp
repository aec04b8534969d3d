/*
 * Reads and writes a character's progress as JSON through one member list, so a field added to the
 * struct is stored only once it is listed here.
 */
#include "src/data/CharacterStatus.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("CharacterId", r.CharacterId);
    v("Level", r.Level);
    v("Exp", r.Exp);
    v("SkillPoint", r.SkillPoint);
};
}  // namespace

void ReadJson(const Json::Reader& in, CharacterStatus& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const CharacterStatus& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
