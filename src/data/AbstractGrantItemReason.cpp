/*
 * Maps the grant reasons to and from JSON by named members, one member list per struct serving
 * both reading and writing. The overload follows the static type, so a derived reason written
 * through a base reference yields ReasonType alone.
 */
#include "src/data/AbstractGrantItemReason.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kBaseMembers = [](auto& v, auto& r) { v("ReasonType", r.ReasonType); };
constexpr auto kGeneralMembers = [](auto& v, auto& r) {
    v("ReasonType", r.ReasonType);
    v("ReasonLocalizedString", r.ReasonLocalizedString);
};
// ReasonType is repeated in each derived list because a list stands alone; without it the written
// text would not tell a LoginPack reason from a General one.
constexpr auto kLoginPackMembers = [](auto& v, auto& r) {
    v("ReasonType", r.ReasonType);
    v("LoginPackId", r.LoginPackId);
    v("Day", r.Day);
};
}  // namespace

void ReadJson(const Json::Reader& in, AbstractGrantItemReason& value) { Json::ReadMembers(in, value, kBaseMembers); }
void WriteJson(const Json::Writer& out, const AbstractGrantItemReason& value) {
    Json::WriteMembers(out, value, kBaseMembers);
}
void ReadJson(const Json::Reader& in, GrantItemGeneralReason& value) { Json::ReadMembers(in, value, kGeneralMembers); }
void WriteJson(const Json::Writer& out, const GrantItemGeneralReason& value) {
    Json::WriteMembers(out, value, kGeneralMembers);
}
void ReadJson(const Json::Reader& in, GrantItemLoginPackReason& value) {
    Json::ReadMembers(in, value, kLoginPackMembers);
}
void WriteJson(const Json::Writer& out, const GrantItemLoginPackReason& value) {
    Json::WriteMembers(out, value, kLoginPackMembers);
}

}  // namespace Orvik::SharedModels
