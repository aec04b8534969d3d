/*
 * Maps the result of a draw, and the player's lottery state inside it, to and from JSON through
 * one member list per record, shared by reading and writing.
 */
#include "src/data/LotteryResponse.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kInfoMembers = [](auto& v, auto& r) {
    v("LotteryId", r.LotteryId);
    v("LotteryPodId", r.LotteryPodId);
    v("DrawnCount", r.DrawnCount);
    // The elements are the master data's guarantee record, so a change to its member list in
    // MasterLottery.cpp changes this response too.
    v("Guarantees", r.Guarantees);
};
constexpr auto kMembers = [](auto& v, auto& r) {
    v("Granted", r.Granted);
    v("Results", r.Results);
    v("LotteryInfo", r.LotteryInfo);
};
}  // namespace

void ReadJson(const Json::Reader& in, LotteryInfo& value) { Json::ReadMembers(in, value, kInfoMembers); }
void WriteJson(const Json::Writer& out, const LotteryInfo& value) { Json::WriteMembers(out, value, kInfoMembers); }
void ReadJson(const Json::Reader& in, LotteryResponse& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const LotteryResponse& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
