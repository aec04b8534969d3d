/*
 * Maps a login bonus and its per-day reward row to and from JSON. One member list per record
 * drives both reading and writing, so the two directions keep the same keys.
 */
#include "src/data/LoginBonusRaw.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("Id", r.Id);
    v("Repeat", r.Repeat);
    v("Permanent", r.Permanent);
    v("LoginPackId", r.LoginPackId);
    v("PrefabPath", r.PrefabPath);
};
// Id names the bonus, not the row, so the rows of one bonus share it and differ by Day.
constexpr auto kRewardMembers = [](auto& v, auto& r) {
    v("Id", r.Id);
    v("Day", r.Day);
    v("ItemId", r.ItemId);
};
}  // namespace

void ReadJson(const Json::Reader& in, LoginBonusRaw& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const LoginBonusRaw& value) { Json::WriteMembers(out, value, kMembers); }
void ReadJson(const Json::Reader& in, LoginBonusReward& value) { Json::ReadMembers(in, value, kRewardMembers); }
void WriteJson(const Json::Writer& out, const LoginBonusReward& value) {
    Json::WriteMembers(out, value, kRewardMembers);
}

}  // namespace Orvik::SharedModels
