/*
 * Maps the details of a grant to and from JSON. GrantedDetail holds lists of the other two types,
 * and each of the three has its own member list, used for reading and writing alike.
 */
#include "src/data/GrantedDetail.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kCrystalMembers = [](auto& v, auto& r) {
    v("Amount", r.Amount);
    v("ConvertedItemId", r.ConvertedItemId);
};
// ConvertedItemId has the same name as in the crystal list, but a skin carries no Amount beside
// it.
constexpr auto kSkinMembers = [](auto& v, auto& r) {
    v("Series", r.Series);
    v("ItemId", r.ItemId);
    v("ConvertedItemId", r.ConvertedItemId);
};
// Index is optional in the struct, which keeps a missing index distinct from index 0. Guaranteed
// is a plain bool, so a missing value cannot be told from false.
constexpr auto kMembers = [](auto& v, auto& r) {
    v("Index", r.Index);
    v("ItemIds", r.ItemIds);
    v("ExpandedItemIds", r.ExpandedItemIds);
    v("GrantedItemIds", r.GrantedItemIds);
    v("GrantedItemIdsFromRandomTable", r.GrantedItemIdsFromRandomTable);
    v("GrantedRedeemCrystals", r.GrantedRedeemCrystals);
    v("GrantedSkins", r.GrantedSkins);
    v("Guaranteed", r.Guaranteed);
};
}  // namespace

void ReadJson(const Json::Reader& in, GrantedRedeemCrystal& value) { Json::ReadMembers(in, value, kCrystalMembers); }
void WriteJson(const Json::Writer& out, const GrantedRedeemCrystal& value) {
    Json::WriteMembers(out, value, kCrystalMembers);
}
void ReadJson(const Json::Reader& in, GrantedSkin& value) { Json::ReadMembers(in, value, kSkinMembers); }
void WriteJson(const Json::Writer& out, const GrantedSkin& value) { Json::WriteMembers(out, value, kSkinMembers); }
void ReadJson(const Json::Reader& in, GrantedDetail& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const GrantedDetail& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
