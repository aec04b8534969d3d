/*
 * Maps one history entry to and from JSON; the struct's key names and maximum are static constants
 * and stay out of the member list.
 */
#include "src/data/GrantedHistory.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("Granted", r.Granted);
    v("GrantedSource", r.GrantedSource);
    v("AdditionalInfo", r.AdditionalInfo);
    v("DateTime", r.DateTime);
};
}  // namespace

void ReadJson(const Json::Reader& in, GrantedHistory& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const GrantedHistory& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
