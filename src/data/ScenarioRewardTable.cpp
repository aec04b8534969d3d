/*
 * Maps a scenario reward row to and from JSON. Both directions go through kMembers, so a field
 * missing from that list would be lost in each.
 */
#include "src/data/ScenarioRewardTable.h"

#include "src/data/Json.h"

namespace Orvik::SharedModel {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("Id", r.Id);
    v("CharacterId", r.CharacterId);
    v("RequiredLevel", r.RequiredLevel);
    v("RewardItemId", r.RewardItemId);
};
}  // namespace

void ReadJson(const Json::Reader& in, ScenarioRewardTable& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const ScenarioRewardTable& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModel
