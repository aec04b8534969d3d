/*
 * Defines the lottery master data as plain records, together with the enumerations they use and
 * their JSON functions. A lottery is the root: it owns by value its guarantees, its pods with
 * their costs, its line-ups and its pick-ups, so copying one copies the whole tree. The guarantee
 * record is also part of the draw response, which makes its layout shared between master data and
 * results.
 */
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/data/DateTime.h"
#include "src/data/Enum.h"
#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// Selects how CostTypeDetail of a cost is to be understood.
enum class MasterLotteryPodCostType : std::int32_t { None = 0, CurrencyCode = 1, ItemId = 2 };
// The numbers differ from MasterAchievementResetTypes, where Daily is 1 and not 2, so the two must
// not be converted into each other by number.
enum class MasterLotteryPodLimitedType : std::int32_t { None = 0, Permanent = 1, Daily = 2, Weekly = 3, Monthly = 4 };

// Pairs each value with its name. The parameter has no name because only its type matters: it
// selects the overload. A new enumerator needs an entry here as well.
constexpr auto EnumEntries(MasterLotteryPodCostType) {
    using enum MasterLotteryPodCostType;
    return std::to_array<EnumEntry<MasterLotteryPodCostType>>(
        {{None, "None"}, {CurrencyCode, "CurrencyCode"}, {ItemId, "ItemId"}});
}

constexpr auto EnumEntries(MasterLotteryPodLimitedType) {
    using enum MasterLotteryPodLimitedType;
    return std::to_array<EnumEntry<MasterLotteryPodLimitedType>>(
        {{None, "None"}, {Permanent, "Permanent"}, {Daily, "Daily"}, {Weekly, "Weekly"}, {Monthly, "Monthly"}});
}

// Maps keyed by text below are keyed by locale code.

struct MasterLotteryGuarantee {
    std::int32_t Count = 0;  // the draw count of the guarantee
    std::string ItemId;
    std::vector<std::string> GuaranteesRarityTypes;
};

struct MasterLotteryPodCost {
    MasterLotteryPodCostType CostType = MasterLotteryPodCostType::None;
    // With CostType CurrencyCode this holds a currency code, with ItemId the id of an item.
    std::string CostTypeDetail;  // the currency code or the item id, by CostType
    std::int32_t CostAmount = 0;
};

// One way to draw (one draw, ten draws …).
struct MasterLotteryPod {
    std::string LotteryPodId;
    std::string ItemId;
    // Being alternatives, the entries are not to be added up: two costs are two ways to pay for
    // the same pod.
    std::vector<MasterLotteryPodCost> Costs;  // alternatives
    std::int32_t DrawCount = 0;
    // The period is the one in LimitedType: 3 with Daily stands for three uses a day.
    std::int32_t LimitedCounts = 0;  // uses per limit period
    std::vector<std::string> DrawItemIds;
    MasterLotteryPodLimitedType LimitedType = MasterLotteryPodLimitedType::None;
};

// One line-up, despite the plural name; the lottery holds a vector of them. The same goes for the
// pick-ups below.
struct MasterLotteryLineUps {
    std::string LineUpId;
    std::map<std::string, std::string> DisplayName;
    std::int32_t DisplayOrder = 0;
    std::string RandomTableId;
};

struct MasterLotteryPickUps {
    std::string ObjectId;  // the featured item
    std::int32_t DisplayOrder = 0;
    std::map<std::string, std::string> Description;
};

struct MasterLottery {
    std::string LotteryId;
    std::map<std::string, std::string> Image;
    std::map<std::string, std::string> DisplayName;
    std::map<std::string, std::string> InformationUrl;
    // Optional rather than defaulted to DateTimeMin, so that "no limit" needs no special date;
    // test for a value before comparing.
    std::optional<DateTime> StartAt;  // absent: no start limit
    std::optional<DateTime> EndAt;    // absent: no end limit
    std::int32_t DisplayOrder = 0;
    std::vector<MasterLotteryGuarantee> Guarantees;
    std::vector<MasterLotteryPod> MasterLotteryPods;
    std::vector<MasterLotteryLineUps> LineUps;
    std::vector<MasterLotteryPickUps> PickUps;
};

// The nested records have their own pairs, so each can be read alone as well as inside a lottery.
void ReadJson(const Json::Reader& in, MasterLotteryGuarantee& value);
void WriteJson(const Json::Writer& out, const MasterLotteryGuarantee& value);
void ReadJson(const Json::Reader& in, MasterLotteryPodCost& value);
void WriteJson(const Json::Writer& out, const MasterLotteryPodCost& value);
void ReadJson(const Json::Reader& in, MasterLotteryPod& value);
void WriteJson(const Json::Writer& out, const MasterLotteryPod& value);
void ReadJson(const Json::Reader& in, MasterLotteryLineUps& value);
void WriteJson(const Json::Writer& out, const MasterLotteryLineUps& value);
void ReadJson(const Json::Reader& in, MasterLotteryPickUps& value);
void WriteJson(const Json::Writer& out, const MasterLotteryPickUps& value);
void ReadJson(const Json::Reader& in, MasterLottery& value);
void WriteJson(const Json::Writer& out, const MasterLottery& value);

}  // namespace Orvik::SharedModels
