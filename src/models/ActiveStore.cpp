/*
 * Reads and writes ActiveStore as JSON through one shared member list, so both directions use the
 * same key and field.
 */
#include "src/models/ActiveStore.h"

#include "src/data/Json.h"

namespace Orvik {

namespace {
constexpr auto kMembers = [](auto& v, auto& r) { v("StoreId", r.StoreId); };
}  // namespace

void ReadJson(const Json::Reader& in, ActiveStore& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const ActiveStore& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik
