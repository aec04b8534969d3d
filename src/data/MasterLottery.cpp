/*
 * Maps the lottery master data to and from JSON. Each record has one member list, used by its
 * reader and its writer alike. The lists follow the nesting of the data: a lottery holds
 * guarantees, pods, line-ups and pick-ups, and a pod holds its costs, so every nested record has
 * its own pair of functions.
 */
#include "src/data/MasterLottery.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
// The text is the JSON key and the field beside it the storage. Renaming a field must leave the
// text alone, or existing data no longer matches.
constexpr auto kGuaranteeMembers = [](auto& v, auto& r) {
    v("Count", r.Count);
    v("ItemId", r.ItemId);
    v("GuaranteesRarityTypes", r.GuaranteesRarityTypes);
};
// CostTypeDetail has no meaning without CostType, which tells whether it is a currency code or an
// item id; keep both in the list.
constexpr auto kCostMembers = [](auto& v, auto& r) {
    v("CostType", r.CostType);
    v("CostTypeDetail", r.CostTypeDetail);
    v("CostAmount", r.CostAmount);
};
constexpr auto kPodMembers = [](auto& v, auto& r) {
    v("LotteryPodId", r.LotteryPodId);
    v("ItemId", r.ItemId);
    v("Costs", r.Costs);
    v("DrawCount", r.DrawCount);
    // Counts uses within the period that LimitedType names below, so the two members belong
    // together.
    v("LimitedCounts", r.LimitedCounts);
    v("DrawItemIds", r.DrawItemIds);
    v("LimitedType", r.LimitedType);
};
constexpr auto kLineUpMembers = [](auto& v, auto& r) {
    v("LineUpId", r.LineUpId);
    v("DisplayName", r.DisplayName);
    v("DisplayOrder", r.DisplayOrder);
    v("RandomTableId", r.RandomTableId);
};
constexpr auto kPickUpMembers = [](auto& v, auto& r) {
    v("ObjectId", r.ObjectId);
    v("DisplayOrder", r.DisplayOrder);
    v("Description", r.Description);
};
// Image, DisplayName and InformationUrl are objects keyed by locale code, not plain texts. The
// last four members are arrays of the records listed above, so a new key inside one of them
// belongs in that record's list, not here.
constexpr auto kMembers = [](auto& v, auto& r) {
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

void ReadJson(const Json::Reader& in, MasterLotteryGuarantee& value) { Json::ReadMembers(in, value, kGuaranteeMembers); }
void WriteJson(const Json::Writer& out, const MasterLotteryGuarantee& value) {
    Json::WriteMembers(out, value, kGuaranteeMembers);
}
void ReadJson(const Json::Reader& in, MasterLotteryPodCost& value) { Json::ReadMembers(in, value, kCostMembers); }
void WriteJson(const Json::Writer& out, const MasterLotteryPodCost& value) {
    Json::WriteMembers(out, value, kCostMembers);
}
void ReadJson(const Json::Reader& in, MasterLotteryPod& value) { Json::ReadMembers(in, value, kPodMembers); }
void WriteJson(const Json::Writer& out, const MasterLotteryPod& value) { Json::WriteMembers(out, value, kPodMembers); }
void ReadJson(const Json::Reader& in, MasterLotteryLineUps& value) { Json::ReadMembers(in, value, kLineUpMembers); }
void WriteJson(const Json::Writer& out, const MasterLotteryLineUps& value) {
    Json::WriteMembers(out, value, kLineUpMembers);
}
void ReadJson(const Json::Reader& in, MasterLotteryPickUps& value) { Json::ReadMembers(in, value, kPickUpMembers); }
void WriteJson(const Json::Writer& out, const MasterLotteryPickUps& value) {
    Json::WriteMembers(out, value, kPickUpMembers);
}
void ReadJson(const Json::Reader& in, MasterLottery& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const MasterLottery& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
