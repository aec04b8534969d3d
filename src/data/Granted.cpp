/*
 * Maps a grant's totals, and the items within them, to and from JSON, with one member list per
 * type for both directions.
 */
#include "src/data/Granted.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kItemMembers = [](auto& v, auto& r) {
    v("ItemId", r.ItemId);
    v("Amount", r.Amount);
};
// ReplacedRedeemCrystalKey is a static constant of the struct, not data of a grant, so it is not
// listed.
constexpr auto kMembers = [](auto& v, auto& r) {
    v("Items", r.Items);
    v("VirtualCurrencies", r.VirtualCurrencies);
};
}  // namespace

void ReadJson(const Json::Reader& in, GrantedItem& value) { Json::ReadMembers(in, value, kItemMembers); }
void WriteJson(const Json::Writer& out, const GrantedItem& value) { Json::WriteMembers(out, value, kItemMembers); }
void ReadJson(const Json::Reader& in, Granted& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const Granted& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
