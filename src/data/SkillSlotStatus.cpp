/*
 * Maps a character's slotted skills to and from JSON; SkillIds is passed on whole, so positions in
 * the vector carry the slot order.
 */
#include "src/data/SkillSlotStatus.h"

#include "src/data/Json.h"

namespace Orvik::SharedModel {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("CharacterId", r.CharacterId);
    v("SkillIds", r.SkillIds);
};
}  // namespace

void ReadJson(const Json::Reader& in, SkillSlotStatus& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const SkillSlotStatus& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModel
