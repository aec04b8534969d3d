/*
 * Maps the lottery title data between JSON and its records. Each record type has one member list,
 * used by its ReadJson and its WriteJson alike, so both sides agree on the names. A LotteryModel
 * is a tree: it holds guarantees, pods, line-ups and pick-ups, and a pod holds its costs.
 */
#include "src/models/LotteryModel.h"

#include "src/data/Json.h"

namespace Orvik {

namespace {
constexpr auto kGuarantees = [](auto& v, auto& r) {
    v("Count", r.Count);
    v("ItemId", r.ItemId);
    v("GuaranteesRarityTypes", r.GuaranteesRarityTypes);
};
// The detail is read in the light of the type: 300 paid stones would be "CurrencyCode", "PS" and
// 300, while one ticket would be "ItemId", the ticket's item id and 1.
constexpr auto kCost = [](auto& v, auto& r) {
    v("CostType", r.CostType);
    v("CostTypeDetail", r.CostTypeDetail);
    v("CostAmount", r.CostAmount);
};
// DrawCount and LimitedCounts are separate numbers: a pod with 10, 1 and "Daily" gives ten draws
// in its single use of the day.
constexpr auto kPods = [](auto& v, auto& r) {
    v("LotteryPodId", r.LotteryPodId);
    v("ItemId", r.ItemId);
    v("Costs", r.Costs);
    v("DrawCount", r.DrawCount);
    v("LimitedCounts", r.LimitedCounts);
    v("LimitedType", r.LimitedType);
};
constexpr auto kLineUps = [](auto& v, auto& r) {
    v("LineUpId", r.LineUpId);
    v("DisplayName", r.DisplayName);
    v("DisplayOrder", r.DisplayOrder);
    v("RandomTableId", r.RandomTableId);
};
constexpr auto kPickUps = [](auto& v, auto& r) {
    v("ObjectId", r.ObjectId);
    v("DisplayOrder", r.DisplayOrder);
    v("Description", r.Description);
};
// The last four members are lists of the records mapped above; a new field of such a record
// belongs in that record's own list, not here.
constexpr auto kLottery = [](auto& v, auto& r) {
    v("LotteryId", r.LotteryId);
    v("Image", r.Image);
    v("DisplayName", r.DisplayName);
    v("InformationUrl", r.InformationUrl);
    v("StartAt", r.StartAt);
    v("EndAt", r.EndAt);
    v("DisplayOrder", r.DisplayOrder);
    v("Guarantees", r.Guarantees);
    v("MasterLotteryPods", r.MasterLotteryPods);
    v("LineUps", r.LineUps);
    v("PickUps", r.PickUps);
};
}  // namespace

void ReadJson(const Json::Reader& in, Guarantees& value) { Json::ReadMembers(in, value, kGuarantees); }
void WriteJson(const Json::Writer& out, const Guarantees& value) { Json::WriteMembers(out, value, kGuarantees); }
void ReadJson(const Json::Reader& in, Cost& value) { Json::ReadMembers(in, value, kCost); }
void WriteJson(const Json::Writer& out, const Cost& value) { Json::WriteMembers(out, value, kCost); }
void ReadJson(const Json::Reader& in, MasterLotteryPods& value) { Json::ReadMembers(in, value, kPods); }
void WriteJson(const Json::Writer& out, const MasterLotteryPods& value) { Json::WriteMembers(out, value, kPods); }
void ReadJson(const Json::Reader& in, LineUps& value) { Json::ReadMembers(in, value, kLineUps); }
void WriteJson(const Json::Writer& out, const LineUps& value) { Json::WriteMembers(out, value, kLineUps); }
void ReadJson(const Json::Reader& in, PickUps& value) { Json::ReadMembers(in, value, kPickUps); }
void WriteJson(const Json::Writer& out, const PickUps& value) { Json::WriteMembers(out, value, kPickUps); }
void ReadJson(const Json::Reader& in, LotteryModel& value) { Json::ReadMembers(in, value, kLottery); }
void WriteJson(const Json::Writer& out, const LotteryModel& value) { Json::WriteMembers(out, value, kLottery); }

}  // namespace Orvik
