#pragma once
#include <string>

#include "src/data/JsonFwd.h"

namespace Orvik {

// Title data "ExternalURLs": pages the screens open; empty when not configured.
struct ExternalUrls {
    std::string LobbyInformation;
    std::string BattlePassHelp;
    std::string GachaHelp;
    std::string ShopHelp;
    std::string LoginPack;
    std::string MirrativBroadcastUrl;
    std::string MirrativWatchUrl;
};

void ReadJson(const Json::Reader& in, ExternalUrls& value);
void WriteJson(const Json::Writer& out, const ExternalUrls& value);

}  // namespace Orvik
