#include "src/data/ResetTime.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("Hour", r.Hour);
    v("Day", r.Day);
    v("DayOfWeek", r.DayOfWeek);
    v("TimeSpanHour", r.TimeSpanHour);
};
}  // namespace

std::int32_t ResetTime::UtcHour() const {
    // Reduced modulo 24 both ways: a west-of-UTC zone would otherwise give 24 or more, which no
    // clock reads and which makes the daily-reset check throw.
    const std::int64_t hour = (static_cast<std::int64_t>(Hour) - TimeSpanHour) % 24;
    return static_cast<std::int32_t>(hour < 0 ? hour + 24 : hour);
}

void ReadJson(const Json::Reader& in, ResetTime& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const ResetTime& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
