/*
 * Converts the supported version list and its bypass flag to and from JSON through one shared
 * member table. The list is optional, so absent and empty stay distinct.
 */
#include "src/data/SupportedVersionsInfo.h"

#include "src/data/Json.h"

namespace Orvik {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("SupportedVersions", r.SupportedVersions);
    v("VersionCheckIgnored", r.VersionCheckIgnored);
};
}  // namespace

void ReadJson(const Json::Reader& in, SupportedVersionsInfo& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const SupportedVersionsInfo& value) {
    Json::WriteMembers(out, value, kMembers);
}

}  // namespace Orvik
