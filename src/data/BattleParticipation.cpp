/*
 * Maps the battle participation record to and from JSON through a single member list, so reading
 * and writing use the same keys; renaming one would leave previously written data unmatched.
 */
#include "src/data/BattleParticipation.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("QueueName", r.QueueName);
    v("MatchId", r.MatchId);
    v("StageId", r.StageId);
    v("Players", r.Players);
    v("StartAt", r.StartAt);
};
}  // namespace

void ReadJson(const Json::Reader& in, BattleParticipation& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const BattleParticipation& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
