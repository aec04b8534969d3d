/*
 * Maps the schedule types to and from JSON. Each type has one member list, which its ReadJson and
 * WriteJson both pass on, so the two directions use the same names.
 */
#include "src/data/EventSchedule.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
// The three times start out as DateTimeMin, so a schedule whose times are never filled counts as
// closed, not as preparing.
constexpr auto kEventScheduleMembers = [](auto& v, auto& r) {
    v("SeasonId", r.SeasonId);
    v("BattlePassId", r.BattlePassId);
    v("ShopId", r.ShopId);
    v("LoginBonusId", r.LoginBonusId);
    v("StartAt", r.StartAt);
    v("EndAt", r.EndAt);
    v("CloseAt", r.CloseAt);
};
// The names match the first two times of EventSchedule, but there is no CloseAt here and so no
// after-session.
constexpr auto kSimpleScheduleMembers = [](auto& v, auto& r) {
    v("StartAt", r.StartAt);
    v("EndAt", r.EndAt);
};
constexpr auto kSeasonMembers = [](auto& v, auto& r) { v("Id", r.Id); };
}  // namespace

void ReadJson(const Json::Reader& in, EventSchedule& value) { Json::ReadMembers(in, value, kEventScheduleMembers); }
void WriteJson(const Json::Writer& out, const EventSchedule& value) {
    Json::WriteMembers(out, value, kEventScheduleMembers);
}
void ReadJson(const Json::Reader& in, SimpleSchedule& value) { Json::ReadMembers(in, value, kSimpleScheduleMembers); }
void WriteJson(const Json::Writer& out, const SimpleSchedule& value) {
    Json::WriteMembers(out, value, kSimpleScheduleMembers);
}
void ReadJson(const Json::Reader& in, Season& value) { Json::ReadMembers(in, value, kSeasonMembers); }
void WriteJson(const Json::Writer& out, const Season& value) { Json::WriteMembers(out, value, kSeasonMembers); }

}  // namespace Orvik::SharedModels
