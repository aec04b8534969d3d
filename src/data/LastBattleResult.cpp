#include "src/data/LastBattleResult.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("QueueName", r.QueueName);
    v("RoomId", r.RoomId);
    v("PlayerGrowth", r.PlayerGrowth);
    v("RateChange", r.RateChange);
    v("BattleRecord", r.BattleRecord);
    v("Role", r.Role);
    v("TotalBattleCount", r.TotalBattleCount);
    v("CreatedAt", r.CreatedAt);
};
}  // namespace

void ReadJson(const Json::Reader& in, LastBattleResult& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const LastBattleResult& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
