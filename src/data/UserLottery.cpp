/*
 * Converts a player's lottery state and its pods to and from JSON through one member table per
 * type, and decides when a pod's count may be reset.
 */
#include "src/data/UserLottery.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kPodMembers = [](auto& v, auto& r) {
    v("LotteryPodId", r.LotteryPodId);
    v("DrawnCount", r.DrawnCount);
    v("ResetAt", r.ResetAt);
};
constexpr auto kMembers = [](auto& v, auto& r) {
    v("LotteryId", r.LotteryId);
    v("DrawnCount", r.DrawnCount);
    v("GainedPromotedGuarantees", r.GainedPromotedGuarantees);
    v("LotteryPods", r.LotteryPods);
};
}  // namespace

// The has_value test must come first, as an empty optional may not be dereferenced. Reset() leaves
// ResetAt alone, so a due pod still answers true afterwards until ResetAt is changed.
bool UserLotteryPod::Resettable() const { return ResetAt.has_value() && *ResetAt <= UtcNow(); }

void ReadJson(const Json::Reader& in, UserLotteryPod& value) { Json::ReadMembers(in, value, kPodMembers); }
void WriteJson(const Json::Writer& out, const UserLotteryPod& value) { Json::WriteMembers(out, value, kPodMembers); }
void ReadJson(const Json::Reader& in, UserLottery& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const UserLottery& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
