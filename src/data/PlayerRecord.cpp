/*
 * Maps one player's battle record to and from JSON, with a single member list for both directions.
 * PlayerScore is a nested object whose keys are listed with its own type.
 */
#include "src/data/PlayerRecord.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("PlayerId", r.PlayerId);
    v("PlayerRole", r.PlayerRole);
    v("CharacterId", r.CharacterId);
    v("SkinId", r.SkinId);
    v("Result", r.Result);
    v("PlayerScore", r.PlayerScore);
};
}  // namespace

void ReadJson(const Json::Reader& in, PlayerRecord& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const PlayerRecord& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
