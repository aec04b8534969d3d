/*
 * Maps the maintenance notice to and from JSON through a single member list, so a member added
 * there is both read and written under one key.
 */
#include "src/data/MaintenanceInfo.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("StartAt", r.StartAt);
    v("EndAt", r.EndAt);
    v("FinishBattleWaitingMinutes", r.FinishBattleWaitingMinutes);
    v("Description", r.Description);
};
}  // namespace

void ReadJson(const Json::Reader& in, MaintenanceInfo& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const MaintenanceInfo& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
