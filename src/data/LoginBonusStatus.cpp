/*
 * Maps the stored login status and the result of "Entry" to and from JSON. One member list per
 * record serves both directions, and the response holds its granted bonuses as records that have
 * their own pair of functions here.
 */
#include "src/data/LoginBonusStatus.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kStatusMembers = [](auto& v, auto& r) {
    v("LoginBonusId", r.LoginBonusId);
    v("CheckedAt", r.CheckedAt);
    v("Day", r.Day);
};
// LoginPackDay and EndAt are optional, which keeps a result without them distinct from one with
// day 0 or the earliest date.
constexpr auto kResultMembers = [](auto& v, auto& r) {
    v("Id", r.Id);
    v("Day", r.Day);
    v("RewardId", r.RewardId);
    v("LoginPackDay", r.LoginPackDay);
    v("EndAt", r.EndAt);
};
constexpr auto kEntryMembers = [](auto& v, auto& r) {
    // A vector of results, although the member shares its name with the element type.
    v("LoginBonusResult", r.LoginBonusResult);
    v("IsExistsPresent", r.IsExistsPresent);
    v("IsExistsAchievementReward", r.IsExistsAchievementReward);
    v("IsExistsBattlePassReward", r.IsExistsBattlePassReward);
    v("IsExistsFriendRequest", r.IsExistsFriendRequest);
    v("GrantedItemsResponse", r.GrantedItemsResponse);
};
}  // namespace

void ReadJson(const Json::Reader& in, LoginBonusStatus& value) { Json::ReadMembers(in, value, kStatusMembers); }
void WriteJson(const Json::Writer& out, const LoginBonusStatus& value) {
    Json::WriteMembers(out, value, kStatusMembers);
}
void ReadJson(const Json::Reader& in, LoginBonusResult& value) { Json::ReadMembers(in, value, kResultMembers); }
void WriteJson(const Json::Writer& out, const LoginBonusResult& value) {
    Json::WriteMembers(out, value, kResultMembers);
}
void ReadJson(const Json::Reader& in, EntryApiResponse& value) { Json::ReadMembers(in, value, kEntryMembers); }
void WriteJson(const Json::Writer& out, const EntryApiResponse& value) { Json::WriteMembers(out, value, kEntryMembers); }

}  // namespace Orvik::SharedModels
