/*
 * Converts a battle record to and from JSON through one member list, and judges from the player
 * records whether the killer side quit.
 */
#include "src/data/BattleRecord.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("QueueName", r.QueueName);
    v("MatchId", r.MatchId);
    v("StageId", r.StageId);
    v("StartedAt", r.StartedAt);
    v("FinishedAt", r.FinishedAt);
    v("Result", r.Result);
    v("PlayerRecords", r.PlayerRecords);
};
}  // namespace

bool BattleRecord::IsKillerShutdown() const {
    for (const auto& record : PlayerRecords) {
        if (record.PlayerRole != PlayerRole::Killer) continue;
        const auto state = record.PlayerScore.State;
        // The first killer record settles the answer, so later ones are not looked at.
        // RetiredWithPenalty and Finished both give false.
        return state == PlayerConnectionState::Playing || state == PlayerConnectionState::Retired;
    }
    return false;
}

void ReadJson(const Json::Reader& in, BattleRecord& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const BattleRecord& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
