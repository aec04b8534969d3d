/*
 * Maps a catalog item's custom data to and from JSON; reading and writing share one member list,
 * so a key added there takes effect in both directions.
 */
#include "src/models/CatalogItemCustomData.h"

#include "src/data/Json.h"

namespace Orvik {

namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("IconPath", r.IconPath);
    v("DisplayName", r.DisplayName);
    v("Description", r.Description);
    v("Meta", r.Meta);
};
}  // namespace

void ReadJson(const Json::Reader& in, CatalogItemCustomData& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const CatalogItemCustomData& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik
