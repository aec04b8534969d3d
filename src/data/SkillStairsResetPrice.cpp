/*
 * Maps a reset price to and from JSON. The currency and the amount are separate keys, and Price
 * means nothing without CurrencyType.
 */
#include "src/data/SkillStairsResetPrice.h"

#include "src/data/Json.h"

namespace Orvik::SharedModel {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("CurrencyType", r.CurrencyType);
    v("Price", r.Price);
};
}  // namespace

void ReadJson(const Json::Reader& in, SkillStairsResetPrice& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const SkillStairsResetPrice& value) {
    Json::WriteMembers(out, value, kMembers);
}

}  // namespace Orvik::SharedModel
