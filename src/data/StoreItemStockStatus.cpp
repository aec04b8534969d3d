/*
 * Converts a player's purchase count for one stock to and from JSON, with a single member table
 * serving both directions so that their names agree.
 */
#include "src/data/StoreItemStockStatus.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("StoreStockId", r.StoreStockId);
    v("PurchaseCount", r.PurchaseCount);
};
}  // namespace

void ReadJson(const Json::Reader& in, StoreItemStockStatus& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const StoreItemStockStatus& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
