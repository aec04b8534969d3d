/*
 * Maps the response to an item grant, and the two item types declared with it, to and from JSON.
 * Each type has one member list that its reader and writer share, so a name changed there changes
 * in both directions at once.
 */
#include "src/data/GrantedItemsResponse.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kItemGrantMembers = [](auto& v, auto& r) { v("ItemId", r.ItemId); };
// Unlike an ItemGrant, which lists just ItemId, an instance also lists its own ItemInstanceId and
// what the grant was converted into.
constexpr auto kInstanceMembers = [](auto& v, auto& r) {
    v("ItemId", r.ItemId);
    v("ItemInstanceId", r.ItemInstanceId);
    v("ItemClass", r.ItemClass);
    v("CatalogVersion", r.CatalogVersion);
    v("CustomData", r.CustomData);
    v("GrantedRedeemCrystals", r.GrantedRedeemCrystals);
    v("GrantedSkin", r.GrantedSkin);
    v("Guaranteed", r.Guaranteed);
};
// The names here are the JSON keys, so renaming a C++ field alone leaves the format unchanged.
constexpr auto kMembers = [](auto& v, auto& r) {
    v("Granted", r.Granted);
    v("Results", r.Results);
    v("ItemGrants", r.ItemGrants);
    v("GrantedItemInstances", r.GrantedItemInstances);
};
}  // namespace

void ReadJson(const Json::Reader& in, ItemGrant& value) { Json::ReadMembers(in, value, kItemGrantMembers); }
void WriteJson(const Json::Writer& out, const ItemGrant& value) { Json::WriteMembers(out, value, kItemGrantMembers); }
void ReadJson(const Json::Reader& in, CustomGrantedItemInstance& value) {
    Json::ReadMembers(in, value, kInstanceMembers);
}
void WriteJson(const Json::Writer& out, const CustomGrantedItemInstance& value) {
    Json::WriteMembers(out, value, kInstanceMembers);
}
void ReadJson(const Json::Reader& in, GrantedItemsResponse& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const GrantedItemsResponse& value) {
    Json::WriteMembers(out, value, kMembers);
}

}  // namespace Orvik::SharedModels
