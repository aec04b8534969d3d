/*
 * Reads and writes the record through one shared member list, so the JSON names of both directions
 * cannot drift apart.
 */
#include "src/models/UserAchievement.h"

#include "src/data/Json.h"

namespace Orvik {

namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("StatisticsName", r.StatisticsName);
    v("Rewards", r.Rewards);
};
}  // namespace

void ReadJson(const Json::Reader& in, UserAchievement& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const UserAchievement& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik
