/*
 * Converts a trial character's id and its start and end times to and from JSON, using one member
 * table for both directions so that their names agree.
 */
#include "src/data/TrialCharacter.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("CharacterId", r.CharacterId);
    v("StartAt", r.StartAt);
    v("EndAt", r.EndAt);
};
}  // namespace

void ReadJson(const Json::Reader& in, TrialCharacter& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const TrialCharacter& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
