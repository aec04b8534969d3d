/*
 * Builds the status of a new player and maps statuses to and from JSON through one member list
 * used in both directions.
 */
#include "src/data/PlayerStatus.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("Level", r.Level);
    v("Exp", r.Exp);
    v("KillerBattleRate", r.KillerBattleRate);
    v("SurvivorBattleRate", r.SurvivorBattleRate);
    v("KillerRankRate", r.KillerRankRate);
    v("SurvivorRankRate", r.SurvivorRankRate);
};
}  // namespace

// Exp is left at its initial 0. A plain PlayerStatus{} is not equivalent, since its level and
// rates are all 0 instead of 1 and 200.
PlayerStatus PlayerStatus::Default() {
    PlayerStatus status;
    status.Level = 1;
    status.KillerBattleRate = DefaultRate;
    status.SurvivorBattleRate = DefaultRate;
    status.KillerRankRate = DefaultRate;
    status.SurvivorRankRate = DefaultRate;
    return status;
}

void ReadJson(const Json::Reader& in, PlayerStatus& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const PlayerStatus& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
