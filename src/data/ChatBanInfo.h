#pragma once

#include "src/data/DateTime.h"
#include "src/data/JsonFwd.h"

namespace OrvikApi::SharedModels {

// Read-only data "ChatBan": the player may not chat until BanUntil, that instant included.
struct ChatBanInfo {
    Orvik::DateTime BanUntil = Orvik::DateTimeMin;

    bool Banned(Orvik::DateTime now) const { return now <= BanUntil; }
};

void ReadJson(const Orvik::Json::Reader& in, ChatBanInfo& value);
void WriteJson(const Orvik::Json::Writer& out, const ChatBanInfo& value);

}  // namespace OrvikApi::SharedModels
