/*
 * Maps the review flag to and from JSON, with one member list naming the key for both directions.
 */
#include "src/data/ReviewStatusModel.h"

#include "src/data/Json.h"

namespace Orvik {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) { v("IsRequested", r.IsRequested); };
}  // namespace

void ReadJson(const Json::Reader& in, ReviewStatusModel& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const ReviewStatusModel& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik
