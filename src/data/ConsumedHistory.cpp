/*
 * Converts the consumption history and its nested parts to and from JSON, with one member list per
 * struct shared by reading and writing. The lists nest as the structs do: an entry holds a
 * Consumed, which holds the items and the currency amounts.
 */
#include "src/data/ConsumedHistory.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kItemMembers = [](auto& v, auto& r) {
    v("ItemId", r.ItemId);
    v("Amount", r.Amount);
};
constexpr auto kConsumedMembers = [](auto& v, auto& r) {
    v("Items", r.Items);
    v("VirtualCurrencies", r.VirtualCurrencies);
};
constexpr auto kMembers = [](auto& v, auto& r) {
    // The strings are the stored key names; changing one here changes what is read as well as what
    // is written, so entries stored under the old key would no longer match.
    v("Consumed", r.Consumed);
    v("ConsumedSource", r.ConsumedSource);
    v("AdditionalInfo", r.AdditionalInfo);
    v("DateTime", r.DateTime);
};
}  // namespace

void ReadJson(const Json::Reader& in, ConsumedItem& value) { Json::ReadMembers(in, value, kItemMembers); }
void WriteJson(const Json::Writer& out, const ConsumedItem& value) { Json::WriteMembers(out, value, kItemMembers); }
void ReadJson(const Json::Reader& in, Consumed& value) { Json::ReadMembers(in, value, kConsumedMembers); }
void WriteJson(const Json::Writer& out, const Consumed& value) { Json::WriteMembers(out, value, kConsumedMembers); }
void ReadJson(const Json::Reader& in, ConsumedHistory& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const ConsumedHistory& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
