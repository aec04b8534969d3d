/*
 * Maps the pub/sub notifications to and from JSON. The three common members stand in one base
 * list, which the list of each derived notification calls before adding its own, so a change to
 * the base reaches all of them. The functions are overloads and not virtual: the static type of
 * the argument decides which members are handled.
 */
#include "src/data/Notification.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kBaseMembers = [](auto& v, auto& r) {
    v("Message", r.Message);
    v("Type", r.Type);
    v("CreatedAt", r.CreatedAt);
};
constexpr auto kRewardDataMembers = [](auto& v, auto& r) {
    v("RewardIds", r.RewardIds);
    v("StatisticsName", r.StatisticsName);
};
// Here r is the derived record; the base list works on it because it takes any type and reaches
// the inherited fields by name.
constexpr auto kRewardMembers = [](auto& v, auto& r) {
    kBaseMembers(v, r);
    v("Data", r.Data);
};
constexpr auto kBattleTeamMembers = [](auto& v, auto& r) {
    kBaseMembers(v, r);
    v("From", r.From);
    v("Group", r.Group);
};
constexpr auto kLazyBattleResultMembers = [](auto& v, auto& r) {
    kBaseMembers(v, r);
    v("MatchIds", r.MatchIds);
};
}  // namespace

// Given a derived notification through a Notification reference, this pair handles only Message,
// Type and CreatedAt. That is why the JSON is read a second time as the subclass once Type is
// known.
void ReadJson(const Json::Reader& in, Notification& value) { Json::ReadMembers(in, value, kBaseMembers); }
void WriteJson(const Json::Writer& out, const Notification& value) { Json::WriteMembers(out, value, kBaseMembers); }
void ReadJson(const Json::Reader& in, NotificationRewardData& value) {
    Json::ReadMembers(in, value, kRewardDataMembers);
}
void WriteJson(const Json::Writer& out, const NotificationRewardData& value) {
    Json::WriteMembers(out, value, kRewardDataMembers);
}
void ReadJson(const Json::Reader& in, RewardNotification& value) { Json::ReadMembers(in, value, kRewardMembers); }
void WriteJson(const Json::Writer& out, const RewardNotification& value) {
    Json::WriteMembers(out, value, kRewardMembers);
}
void ReadJson(const Json::Reader& in, BattleTeamNotification& value) {
    Json::ReadMembers(in, value, kBattleTeamMembers);
}
void WriteJson(const Json::Writer& out, const BattleTeamNotification& value) {
    Json::WriteMembers(out, value, kBattleTeamMembers);
}
void ReadJson(const Json::Reader& in, LazyBattleResultNotification& value) {
    Json::ReadMembers(in, value, kLazyBattleResultMembers);
}
void WriteJson(const Json::Writer& out, const LazyBattleResultNotification& value) {
    Json::WriteMembers(out, value, kLazyBattleResultMembers);
}

}  // namespace Orvik::SharedModels
