/*
 * Converts a battle player record to and from JSON. One lambda pairs each JSON name with its
 * field, and reading and writing both pass it to the Json helpers, so the two directions use the
 * same names.
 */
#include "src/data/StartBattlePlayerData.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("PlayFabId", r.PlayFabId);
    v("CharacterId", r.CharacterId);
    v("SkinId", r.SkinId);
    v("PortableItems", r.PortableItems);
    v("LearnedSkills", r.LearnedSkills);
    v("EquippedSkills", r.EquippedSkills);
    v("IsKiller", r.IsKiller);
};
}  // namespace

void ReadJson(const Json::Reader& in, StartBattlePlayerData& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const StartBattlePlayerData& value) {
    Json::WriteMembers(out, value, kMembers);
}

}  // namespace Orvik::SharedModels
