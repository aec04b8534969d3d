/*
 * Converts a store item's custom data, and the two record types nested in it, to and from JSON.
 * Each type has one member table that its ReadJson and WriteJson share, so a renamed or added
 * member is changed in one place for both directions.
 */
#include "src/data/StoreItemCustomData.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kExchangeMembers = [](auto& v, auto& r) {
    v("ItemId", r.ItemId);
    v("Amount", r.Amount);
};
constexpr auto kStockMembers = [](auto& v, auto& r) {
    v("Id", r.Id);
    v("Count", r.Count);
};
// ExchangeItems, Schedule and StockPerUser are optional fields, so the record can tell a missing
// value from an empty one; Platform is a plain string and cannot.
constexpr auto kMembers = [](auto& v, auto& r) {
    v("ExchangeItems", r.ExchangeItems);
    v("Schedule", r.Schedule);
    v("StockPerUser", r.StockPerUser);
    v("Platform", r.Platform);
};
}  // namespace

void ReadJson(const Json::Reader& in, StoreItemCustomDataExchangeItems& value) {
    Json::ReadMembers(in, value, kExchangeMembers);
}
void WriteJson(const Json::Writer& out, const StoreItemCustomDataExchangeItems& value) {
    Json::WriteMembers(out, value, kExchangeMembers);
}
void ReadJson(const Json::Reader& in, StoreItemStock& value) { Json::ReadMembers(in, value, kStockMembers); }
void WriteJson(const Json::Writer& out, const StoreItemStock& value) { Json::WriteMembers(out, value, kStockMembers); }
void ReadJson(const Json::Reader& in, StoreItemCustomData& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const StoreItemCustomData& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
