/*
 * Converts the two agreement times to and from JSON, with one member table for both directions so
 * that their names agree.
 */
#include "src/data/UserAgreementModel.h"

#include "src/data/Json.h"

namespace Orvik {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("TermsOfUse", r.TermsOfUse);
    v("GameBalance", r.GameBalance);
};
}  // namespace

void ReadJson(const Json::Reader& in, UserAgreementModel& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const UserAgreementModel& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik
