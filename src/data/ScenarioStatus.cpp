/*
 * Maps a scenario's read flag to and from JSON, with looser name matching on input than the
 * caller's reader may use.
 */
#include "src/data/ScenarioStatus.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("Id", r.Id);
    v("IsRead", r.IsRead);
};
}  // namespace

void ReadJson(const Json::Reader& in, ScenarioStatus& value) {
    // The change is made on a copy of the options, so it reaches only the reader passed on here.
    auto options = in.Options();
    options.caseInsensitiveNames = true;
    Json::ReadMembers(in.With(options), value, kMembers);
}

void WriteJson(const Json::Writer& out, const ScenarioStatus& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
