/*
 * Reads and writes a character's role entry as JSON; one member list serves both directions, so a
 * renamed key changes in both at once.
 */
#include "src/data/CharacterRoleTable.h"

#include "src/data/Json.h"

namespace Orvik::SharedModel {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("CharacterId", r.CharacterId);
    v("Role", r.Role);
};
}  // namespace

void ReadJson(const Json::Reader& in, CharacterRoleTable& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const CharacterRoleTable& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModel
