/*
 * Reads and writes the end of a chat ban as JSON. The struct lives in OrvikApi, so the helpers
 * from Orvik::Json are named in full.
 */
#include "src/data/ChatBanInfo.h"

#include "src/data/Json.h"

namespace OrvikApi::SharedModels {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) { v("BanUntil", r.BanUntil); };
}  // namespace

void ReadJson(const Orvik::Json::Reader& in, ChatBanInfo& value) { Orvik::Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Orvik::Json::Writer& out, const ChatBanInfo& value) {
    Orvik::Json::WriteMembers(out, value, kMembers);
}

}  // namespace OrvikApi::SharedModels
