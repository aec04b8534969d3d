/*
 * Maps ExternalUrls to and from JSON through one member list shared by both directions.
 */
#include "src/data/ExternalUrls.h"

#include "src/data/Json.h"

namespace Orvik {
namespace {
// A field added to the struct also needs a line here, or it is neither read nor written.
constexpr auto kMembers = [](auto& v, auto& r) {
    v("LobbyInformation", r.LobbyInformation);
    v("BattlePassHelp", r.BattlePassHelp);
    v("GachaHelp", r.GachaHelp);
    v("ShopHelp", r.ShopHelp);
    v("LoginPack", r.LoginPack);
    v("MirrativBroadcastUrl", r.MirrativBroadcastUrl);
    v("MirrativWatchUrl", r.MirrativWatchUrl);
};
}  // namespace

void ReadJson(const Json::Reader& in, ExternalUrls& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const ExternalUrls& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik
