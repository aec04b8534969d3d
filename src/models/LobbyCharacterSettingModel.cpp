/*
 * Reads and writes the lobby character setting as JSON.
 */
#include "src/models/LobbyCharacterSettingModel.h"

#include "src/data/Json.h"

namespace Orvik {

namespace {
// Both roles' characters and skins are listed whatever Role says, so the other role's ids also
// survive a write and a read.
constexpr auto kMembers = [](auto& v, auto& r) {
    v("Role", r.Role);
    v("KillerId", r.KillerId);
    v("SurvivorId", r.SurvivorId);
    v("KillerSkinId", r.KillerSkinId);
    v("SurvivorSkinId", r.SurvivorSkinId);
};
}  // namespace

void ReadJson(const Json::Reader& in, LobbyCharacterSettingModel& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const LobbyCharacterSettingModel& value) {
    Json::WriteMembers(out, value, kMembers);
}

}  // namespace Orvik
