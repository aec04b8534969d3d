#include "src/pubsub/TeamMessage.h"

#include "src/data/Json.h"

namespace Orvik::MatchMaking {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("Type", r.Type);
    v("Data", r.Data);
};
}  // namespace

void ReadJson(const Json::Reader& in, TeamMessage& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const TeamMessage& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::MatchMaking
